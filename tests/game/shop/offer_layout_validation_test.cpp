/*
 * Checks that an offer its layout cannot draw makes OfferPanelViewModel::Init return false and log
 * one error naming the layout and the offer. Data builds an offer with a single layout of the
 * given type, and Init puts it into a fresh view model. The failing cases cover a missing config,
 * too few or too many rewards, and rewards left without a cell; one drawable offer closes the
 * test.
 */
#include "game/data/offers/offer_data.h"
#include "game/data/offers/offer_layout_config.h"
#include "game/player/player_test.h"
#include "game/save/i_purchased_offers.h"
#include "game/shop/forge/forge_configuration.h"
#include "game/shop/offers/offer_layout_dto.h"
#include "game/shop/offers/offer_panel_view_model.h"

namespace velmora {
namespace {

class OfferLayoutValidationTest : public PlayerTest {
 protected:
  Ref<OfferData> Data(std::string type, std::vector<Ref<PlayerReward>> rewards) {
    const auto layout = MakeRef<OfferLayoutDto>();
    layout->type = std::move(type);
    const auto data = MakeRef<OfferData>();
    data->id = "offer.checked";
    data->layout = {layout};
    data->rewards = std::move(rewards);
    return data;
  }

  bool Init(const Ref<OfferData>& data, const OfferLayoutConfig* config) {
    OfferPanelViewModel viewModel(MakeRef<Offer>(data, clock, nullptr), &Get<IPurchasedOffers>());
    return viewModel.Init(config);
  }
};

TEST_F(OfferLayoutValidationTest, AnOfferThatTheLayoutCannotDrawIsReportedByTheLayoutAndTheOffer) {
  DefineItem(ItemType::Anvil, ForgeConfiguration::RARE_ANVIL_ID, 1);
  const OfferLayoutConfig config{.type = "default"}, artifacts{.type = "artifacts"};
  // The error texts also fix the order of the checks: six golds would not fit the single gold cell
  // either, yet the reward count is what gets reported, so it is tested before placing. The counts
  // 0 and 6 lie just outside the accepted 1 to 5.
  const struct {
    Ref<OfferData> data;
    const OfferLayoutConfig* config;
    const char* error;
  } cases[] = {
      {Data("default", {Reward(RewardType::gold, 5)}), nullptr,
       "DefaultOfferPanelLayout Error: Unexpected offerLayoutConfig missing for type: default expected: default "
       "offer: offer.checked"},
      {Data("default", {}), &config,
       "DefaultOfferPanelLayout Error: Offer validation failed: unexpected rewardsCount = 0, expected max. 5 offer: "
       "offer.checked"},
      {Data("default", {Reward(RewardType::gold, 1), Reward(RewardType::gold, 2), Reward(RewardType::gold, 3),
                        Reward(RewardType::gold, 4), Reward(RewardType::gold, 5), Reward(RewardType::gold, 6)}),
       &config,
       "DefaultOfferPanelLayout Error: Offer validation failed: unexpected rewardsCount = 6, expected max. 5 offer: "
       "offer.checked"},
      // Gold goes to its one cell, so the second gold finds no place.
      {Data("default", {Reward(RewardType::gold, 1), Reward(RewardType::gold, 2)}), &config,
       "DefaultOfferPanelLayout Error: Unexpected, offers count (2) >  placedOffersCount (1) offer: offer.checked"},
      // The two rows leave empty a cell where a gold already shown in its own cell is met again: two golds fill one.
      {Data("artifacts", {Reward(RewardType::gold, 1), Reward(RewardType::gold, 2), Reward(RewardType::item, 1, 1)}),
       &artifacts,
       "ArtifactsOfferPanelLayout Error: Unexpected, offers count (3) >  placedOffersCount (2) offer: offer.checked"},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.error);
    EXPECT_FALSE(Init(entry.data, entry.config));
    // TakeErrors hands over the errors logged so far and empties the list, so each case sees its
    // own single error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(entry.error)));
  }
  // Gold and diamonds go to different cells, so both rewards are placed, 2 of 2.
  EXPECT_TRUE(Init(Data("default", {Reward(RewardType::gold, 1), Reward(RewardType::diamond, 2)}), &config));
}

}  // namespace
}  // namespace velmora
