/*
 * Checks what an offer's bubble button draws for a given offer and player. The fixture builds a
 * started offer with its panel view model in memory, and each test hands it to a button through
 * Init, lets some frames run and then reads the button's child objects. Init is called repeatedly
 * on the same button, so the tests also cover what must disappear from the offer shown before. The
 * collecting test changes the player instead and expects the button to follow without another
 * Init.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/offers/offer_data.h"
#include "game/data/offers/offer_layout_config.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/i_purchased_offers.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/shop/offers/offer_layout_dto.h"
#include "game/shop/offers/offer_panel_view_model.h"
#include "screens/shop/offers/offers_bubble_view.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

constexpr int32_t DAILY_RICHES = 6;

class OfferButtonTest : public ScreenTest {
 protected:
  // A fixed start keeps the results from depending on the day and hour of the run.
  OfferButtonTest() : ScreenTest(*DateTime::Parse("2027-01-11T12:00")) {}
  void SetUp() override {
    StartNewPlayer();
    LoadScene("KingdomScene");
  }

  // Builds the chain that a button needs: the data, an offer over it, and a view model set up with
  // the layout settings of the same type. The defaults name no bubble picture and give a badge.
  Ref<IOfferPanelViewModel> ViewModel(std::vector<Ref<PlayerReward>> rewards, int32_t bubbleIconId = 0,
                                      const std::string& badge = "+50%") {
    const auto data = MakeRef<OfferData>();
    data->id = "offer.test";
    data->hours = 24;
    // Differs from the badge on purpose, so a test can tell which of the two texts the bubble
    // drew.
    data->ribbon = "x3";
    data->featuredOfferBadge = badge;
    data->bubbleIconId = bubbleIconId;
    data->currency = PurchaseCurrency::Fiat;
    // The list needs its one entry before the next line, which reaches into its front.
    data->layout = {MakeRef<OfferLayoutDto>()};
    data->layout.front()->type = "default";
    data->rewards = std::move(rewards);
    const auto offer =
        MakeRef<Offer>(data, GetContainer().Resolve<ITimeProvider>(), &GetContainer().Resolve<IPurchasedOffers>());
    offer->StartOffer();
    const auto viewModel = MakeRef<OfferPanelViewModel>(offer, &GetContainer().Resolve<IPurchasedOffers>());
    // EXPECT and not ASSERT, because googletest's ASSERT macros return without a value and can't
    // stand in a function that returns one.
    EXPECT_TRUE(viewModel->Init(GetContainer().Resolve<AllOfferLayoutConfigs>().GetByType("default").Get()));
    return viewModel;
  }

  OfferButton& Show(bool allowCollect = false) {
    const Weak<SceneObject> shown = driver.Show("shop/offer_button");
    OfferButton& button = *shown->Get<OfferButton>();
    // Set before the caller's Init, so the button knows from its first drawing whether it may
    // collect.
    if (allowCollect) button.SetAllowCollect(true);
    return button;
  }

  // Reads the child's own flag, whatever the state of its parents. The child has to exist.
  static bool IsShown(const OfferButton& button, const std::string& name) {
    return button.Object().Find(name)->IsActiveSelf();
  }
  static std::string IconOf(const OfferButton& button) {
    const SpriteRef& sprite = button.Object().Find("buttonIcon")->Get<Image>()->GetSprite();
    // With no picture the address is empty, so a comparison fails with a readable message instead
    // of reading through an empty reference.
    return sprite ? sprite->Address() : "";
  }
};

// A hero, or a hero's orbs, stand in the bubble as the hero's figure, still; any other best reward is its icon; an
// offer that names a bubble picture shows that instead.
TEST_F(OfferButtonTest, TheBubbleShowsTheBestRewardsHeroAsAStillFigureItsIconOrThePictureTheOfferNames) {
  OfferButton& button = Show();
  // The hero stands between the gold and the diamonds, so picking it can't be a matter of taking
  // the first or the last reward.
  const auto hero =
      ViewModel({MakeRef<PlayerReward>(RewardType::gold, 20000), PlayerReward::PlayerRewardHero(STARTING_HERO, 1, 1),
                 MakeRef<PlayerReward>(RewardType::diamond, 200)});
  button.Init(hero, 1);
  driver.Run(0.1);
  ASSERT_TRUE(button.HeroFigure());
  EXPECT_FALSE(IsShown(button, "buttonIcon"));
  EXPECT_EQ(button.HeroFigure()->Parent()->Name(), "heroContainer");
  EXPECT_EQ(button.HeroFigure()->Scale(), Vector2(OfferButton::HERO_SCALE, OfferButton::HERO_SCALE));
  EXPECT_FALSE(button.HeroFigure()->Get<Animator>()->IsEnabled()) << "it stands still";
  EXPECT_FALSE(IsShown(button, "count")) << "a count of one has no badge";
  EXPECT_TRUE(IsShown(button, "badge"));
  EXPECT_EQ(button.Object().Find("badge")->Find("flagText")->Get<Text>()->GetText(), "+50%")
      << "its own, not the ribbon";

  // The ribbon is the panel's; the bubble wears only a badge authored for it.
  const auto orbs = ViewModel(
      {MakeRef<PlayerReward>(RewardType::gold, 100), PlayerReward::PlayerRewardEvoItems(STARTING_HERO, 30)}, 0, "");
  // The same button is used again, with its first hero still standing in it. The offer's ribbon is
  // still set while its badge is empty, so a badge showing here could only have come from the
  // ribbon.
  button.Init(orbs, 2);
  driver.Run(0.1);
  ASSERT_TRUE(button.HeroFigure()) << "the orbs' hero";
  EXPECT_EQ(button.Object().Find("heroContainer")->ChildCount(), 1) << "the figure before is gone";
  EXPECT_TRUE(IsShown(button, "count"));
  EXPECT_EQ(button.Object().Find("count")->Find("badgeText")->Get<Text>()->GetText(), "2");
  EXPECT_FALSE(IsShown(button, "badge"));

  // Five diamonds win over a hundred gold, so the kind of reward decides and not the amount.
  button.Init(ViewModel({MakeRef<PlayerReward>(RewardType::gold, 100), MakeRef<PlayerReward>(RewardType::diamond, 5)}),
              0);
  driver.Run(0.1);
  EXPECT_FALSE(button.HeroFigure());
  EXPECT_TRUE(IsShown(button, "buttonIcon"));
  EXPECT_EQ(IconOf(button), "icons/currencies/diamond") << "diamonds above gold";

  // The only reward is a hero, which would stand as a figure if the offer didn't name picture 3.
  button.Init(ViewModel({PlayerReward::PlayerRewardHero(STARTING_HERO, 1, 1)}, 3), 0);
  driver.Run(0.1);
  EXPECT_FALSE(button.HeroFigure()) << "the named picture, not the hero";
  EXPECT_TRUE(IsShown(button, "buttonIcon"));
  EXPECT_EQ(IconOf(button), PrefabeStoreManager::Instance().offerBubbleSprites.At(3)->Address());
}

// A bubble that may collect shows the next day of a pack that is ready, with no timer, and leads to the shop's hero
// offers, where the pack is collected.
TEST_F(OfferButtonTest, ABubbleThatMayCollectShowsAReadyPacksNextDayInPlaceOfItsTimer) {
  OfferButton& button = Show(true);
  const auto offer = ViewModel({MakeRef<PlayerReward>(RewardType::gold, 100)});
  button.Init(offer, 0);
  driver.Run(0.1);
  // The flag alone changes nothing: with no pack to collect, the button shows the offer and its
  // timer.
  EXPECT_TRUE(button.PackType().empty());
  EXPECT_FALSE(IsShown(button, "collect"));
  EXPECT_TRUE(IsShown(button, "timer"));

  const Ref<PlayerRewardsPackData> pack = PlayerRewardsPackData::CreatePack(DAILY_RICHES, 0);
  // No Init follows, so the button has to notice the new pack by itself.
  Me().AddRewardsPack(pack);
  driver.Run(0.1);
  EXPECT_EQ(button.PackType(), pack->id) << "redrawn as the pack changes";
  EXPECT_TRUE(IsShown(button, "collect"));
  EXPECT_FALSE(IsShown(button, "timer"));
  EXPECT_TRUE(IsShown(button, "buttonIcon"));

  // Same offer and same player, who still has the pack. Only the permission to collect differs, so
  // it alone explains the different result.
  OfferButton& plain = Show();
  plain.Init(offer, 0);
  driver.Run(0.1);
  EXPECT_TRUE(plain.PackType().empty()) << "one that may not collect keeps its offer";
  EXPECT_TRUE(IsShown(plain, "timer"));
}

}  // namespace
}  // namespace velmora
