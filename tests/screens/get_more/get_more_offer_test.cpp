/*
 * Checks when a shop offer enters the get-more dialogs, where it stands in their list, and which
 * offer the orbs dialog picks. The fixture's tests open a dialog through the screens manager, give
 * it time to appear, then read the source types back from the view model held by the view in the
 * scene. The last test needs no scene: it builds offers in memory and calls the static selection
 * directly.
 */
#include <gmock/gmock.h>

#include "core/time/manual_clock.h"
#include "engine/scene/scene.h"
#include "game/data/consts/get_more_consts.h"
#include "game/data/offers/offer_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/shop/offers/offer.h"
#include "journeys/late_kingdom_test.h"
#include "screens/get_more/get_more_generic_view.h"
#include "screens/get_more/get_more_generic_view_model.h"
#include "screens/get_more/get_more_view_models.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using namespace GameConsts::GetMore;
using testing::ElementsAre;

// A late player, whose starter pack holds a king's brew and a sack of experience.
class GetMoreOfferTest : public InTheLateKingdom<> {
 protected:
  void SetUp() override { OpenTheKingdom(1); }
  MapScreensManager& Screens() const { return *MapScreensManager::Instance(); }
  // A dialog must have been shown first, since the view is looked up and used at once. The types
  // are copied in list order, so a result outlives the list it came from.
  std::vector<GetMoreSourceType> Sources() const {
    const auto view = Screens().Object().GetScene().Root().GetInChildren<GetMoreGenericView>();
    std::vector<GetMoreSourceType> types;
    for (const auto& entry : view->ViewModel()->AllGetMoreViewModels()) types.push_back(entry.type);
    return types;
  }
};

// Both the starter pack and the castle's growth pack hold king's brews; the growth pack is of the higher tier.
TEST_F(GetMoreOfferTest, TheOfferOfTheHighestTierHoldingTheBrewIsSuggestedFirstAndItsTapPresentsIt) {
  Screens().ShowGetMoreSummonTokens(SummonCurrency::UNCOMMON);
  driver.Wait(std::string("\"") + ITEM_TITLE_SPECIAL_OFFER + "\"");
  ASSERT_FALSE(Sources().empty());
  EXPECT_EQ(Sources().front(), GetMoreSourceType::ShopOffer);

  Screens().ShowGetMoreSummonTokens(SummonCurrency::ARENA);
  // A missing row cannot be waited for, so the list gets a fixed time to change instead.
  driver.Run(0.3);
  EXPECT_THAT(Sources(), testing::Not(testing::Contains(GetMoreSourceType::ShopOffer))) << "no offer holds arena brew";

  Screens().ShowGetMoreSummonTokens(SummonCurrency::UNCOMMON);
  driver.Run(0.6);
  driver.Tap(std::string("\"") + ITEM_TITLE_SPECIAL_OFFER + "\"");
  // The source type alone does not tell which offer was suggested; the pack's name on the screen
  // does.
  driver.Wait("\"Growth Pack 2\"");
}

TEST_F(GetMoreOfferTest, TheXpDialogListsTheSpecialOfferAfterTheDiamondsWhenAnOfferHoldsExperience) {
  Screens().ShowGetMoreXp(Me().AllCharacters().front(), {});
  driver.Wait(std::string("\"") + ITEM_TITLE_SPECIAL_OFFER + "\"");
  const auto sources = Sources();
  ASSERT_GE(sources.size(), 3u);
  EXPECT_EQ(sources[0], GetMoreSourceType::Diamonds);
  EXPECT_EQ(sources[1], GetMoreSourceType::ShopOffer);
  EXPECT_EQ(sources[2], GetMoreSourceType::Shop);
}

// The orbs dialog's offer: a hero's upgrade before any other, then the least tier the player has not bought yet.
TEST(GetMoreOrbsOfferTest, TheSuggestedOffersPoolComesFirstThenTheFirstOfTheLeastTierAtOrAboveThePlayersNext) {
  constexpr int32_t HERO = 172;
  ManualClock clock(DateTime::Now());
  const auto offer = [&clock](std::string id, int32_t tier, bool generated, int32_t heroId = HERO) {
    const auto data = MakeRef<OfferData>();
    data->id = std::move(id);
    data->tier = tier;
    data->wasGenerated = generated;
    data->rewards = {MakeRef<PlayerReward>(RewardType::evoItem, 40, heroId)};
    return MakeRef<Offer>(data, clock, nullptr);
  };
  const auto pick = [](const std::vector<Ref<Offer>>& offers, int32_t minimumTier) {
    const Ref<Offer> chosen = GetMoreOrbsViewModel::SelectOrbsOffer(offers, HERO, minimumTier);
    return chosen ? chosen->Data().id : std::string("none");
  };
  // "a4" stands before "a3", so taking the first that reaches tier 3 would fail; "a3" and "b3" tie
  // on tier, and list order settles it.
  const std::vector<Ref<Offer>> authored = {offer("a1", 1, false), offer("a4", 4, false), offer("a3", 3, false),
                                            offer("b3", 3, false), offer("other", 3, false, 99)};
  EXPECT_EQ(pick(authored, 3), "a3") << "the first of the least tier reaching the player's";
  EXPECT_EQ(pick(authored, 5), "a4") << "none reaches it: the highest below";
  EXPECT_EQ(pick(authored, 1), "a1");

  std::vector<Ref<Offer>> withGenerated = {offer("g2", 2, true), offer("a1", 1, false)};
  // "g2" both stands first and reaches tier 2, while "a1" falls short, so the pool must be chosen
  // before tiers are compared.
  EXPECT_EQ(pick(withGenerated, 2), "a1") << "the authored offers before the generated ones, whatever their tier";
  // It matches "a1" in tier, reward and authored state and comes later in the list, so its id
  // alone can win it the choice.
  withGenerated.push_back(offer("offer.upgrade.hero.rare.1", 1, false));
  EXPECT_EQ(pick(withGenerated, 2), "offer.upgrade.hero.rare.1") << "a hero's upgrade before all";
  // Tier 1 meets the minimum, but the orbs are for hero 99, not 172, so the selection returns
  // null.
  EXPECT_EQ(pick({offer("other", 1, false, 99)}, 1), "none");
}

}  // namespace
}  // namespace velmora
