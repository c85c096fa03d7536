/*
 * Tests the panels that present an offer: their price button, first purchase mark, reward cells,
 * backdrop, hero and daily collecting. Most tests build a started offer in memory, wrap it in a
 * view model, hand that to a panel with ShowOffer and read the panel's objects. Two take an
 * authored offer from the game's data instead, to check that data and panels fit together. The
 * player's data, the game's clock and the stack of viewing contexts are shared state that some
 * tests change to see the panel react. The last test asks the panel factory for panels and checks
 * how they are placed.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "game/data/data_loader.h"
#include "game/data/enums/battle_scenery.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/offers/offer_data.h"
#include "game/data/offers/offer_layout_config.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/i_purchased_offers.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/shop/offers/offer_layout_dto.h"
#include "game/shop/offers/offer_panel_view_model.h"
#include "game/shop/store/in_app_purchase_service.h"
#include "screens/shop/offers/bonus_offer.h"
#include "screens/shop/offers/offer_panel_view.h"
#include "screens/ui/avatars/figure_loaders.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/rewards/offer_character.h"
#include "support/log_capture.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// Used both as the item id of the daily reward and as the pack that is created for the player. The
// two must agree for the offer to find its pack.
constexpr int32_t DAILY_RICHES = 6;

class OfferPanelsTest : public ScreenTest {
 protected:
  // The game's clock starts at a noon of its own, so that the daily offer's day comes when the test says it does,
  // whatever the hour that it runs at.
  OfferPanelsTest() : ScreenTest(*DateTime::Parse("2027-01-11T12:00")) {}
  void SetUp() override {
    StartNewPlayer();
    LoadScene("KingdomScene");
  }

  // The type serves twice, as the type of the offer's layout and as the key to the layout
  // settings. The background is passed on as a bare name, and the panel decides what it means.
  Ref<IOfferPanelViewModel> ViewModel(std::vector<Ref<PlayerReward>> rewards, const std::string& type = "default",
                                      const std::string& background = "",
                                      PurchaseCurrency currency = PurchaseCurrency::Fiat) {
    const auto layout = MakeRef<OfferLayoutDto>();
    layout->type = type;
    layout->background = background;
    const auto data = MakeRef<OfferData>();
    data->id = "offer.test";
    data->hours = 24;
    data->currency = currency;
    // The offer's own scenery. The backdrop test expects Ship wherever a name leads to nothing
    // else.
    data->backgroundType = BattleScenery::Ship;
    data->layout = {layout};
    data->rewards = std::move(rewards);
    const auto offer =
        MakeRef<Offer>(data, GetContainer().Resolve<ITimeProvider>(), &GetContainer().Resolve<IPurchasedOffers>());
    // Started before the view model is made, so the panel gets an offer whose 24 hours are
    // running.
    offer->StartOffer();
    const auto viewModel = MakeRef<OfferPanelViewModel>(offer, &GetContainer().Resolve<IPurchasedOffers>());
    const Ref<OfferLayoutConfig> config = GetContainer().Resolve<AllOfferLayoutConfigs>().GetByType(type);
    // Checked without stopping, since a function that returns a value can't use ASSERT. A failed
    // set-up still marks the test as failed.
    EXPECT_TRUE(viewModel->Init(config.Get()));
    return viewModel;
  }

  // The reference is to a view owned by the scene, so it must not be used once the panel's object
  // is destroyed.
  CommonOfferPanelView& Show(const std::string& panel) {
    const Weak<SceneObject> shown = driver.Show(panel);
    return *shown->Get<CommonOfferPanelView>();
  }

  static Ref<PlayerReward> Reward(RewardType type, int32_t amount, int32_t itemId = 0) {
    return MakeRef<PlayerReward>(type, amount, itemId);
  }
};

// Gold pays, in real money as in the game's currencies: the buttons that take real money were green.
TEST_F(OfferPanelsTest, EveryRealMoneyPriceIsOnAGoldButton) {
  // Looks at the bare templates with no offer shown, so the colour has to be authored into each
  // one.
  for (const char* panel :
       {"shop/offer_panel", "shop/offer_panel_artifacts", "shop/offer_panel_daily", "shop/offer_panel_hero",
        "shop/offer_panel_upgrade_hero", "shop/daily_diamonds_pack", "shop/seasonal_pack_item"}) {
    const Weak<SceneObject> shown = driver.Show(panel);
    ASSERT_TRUE(shown) << panel;
    const Weak<Image> button = shown->Find("buy")->Get<Image>();
    ASSERT_TRUE(button) << panel;
    EXPECT_EQ(button->GetSprite()->Address(), "ui/button@ui_gold") << panel;
    // Taken down before the next is shown, with a few frames for it to go, so the panels don't
    // pile up.
    shown->Destroy();
    driver.Run(0.1);
  }
}

// A player who has never bought anything sees the mark of a first purchase on every panel sold for money, and on no
// other; the first purchase that goes through takes it away while it is on screen, and it never comes back.
TEST_F(OfferPanelsTest, TheFirstPurchaseMarkShowsOnPanelsSoldForMoneyUntilThePlayerBuysAnything) {
  // The hero's panels, given an offer of gold alone, say that they have no hero to show; the mark stands all the same.
  driver.Allow("Character is null for offer offer.test");
  for (const char* name : {"shop/offer_panel", "shop/offer_panel_artifacts", "shop/offer_panel_daily",
                           "shop/offer_panel_hero", "shop/offer_panel_upgrade_hero"}) {
    CommonOfferPanelView& panel = Show(name);
    // Checked before ShowOffer, because the lines after it read through the mark.
    ASSERT_TRUE(panel.GetBonusOffer()) << name;
    panel.ShowOffer(ViewModel({Reward(RewardType::gold, 1500)}));
    EXPECT_TRUE(panel.GetBonusOffer()->IsShown()) << name;
    // The same gold for another currency. Only the way of paying has changed, so that is what must
    // hide the mark.
    panel.ShowOffer(ViewModel({Reward(RewardType::gold, 1500)}, "default", "", PurchaseCurrency::Diamonds));
    EXPECT_FALSE(panel.GetBonusOffer()->IsShown()) << name;
    panel.Object().Destroy();
    driver.Run(0.1);
  }

  CommonOfferPanelView& panel = Show("shop/offer_panel");
  const auto bought = ViewModel({Reward(RewardType::gold, 1500)});
  // Set on this offer's data alone. The player still counts as one who has bought nothing, so the
  // offer's own state has to hide the mark.
  bought->GetOffer()->Data().didPurchase = true;
  panel.ShowOffer(bought);
  EXPECT_FALSE(panel.GetBonusOffer()->IsShown()) << "an offer bought already";
  panel.ShowOffer(ViewModel({Reward(RewardType::gold, 1500)}));
  // Confirms that the mark is back. Without this, its absence after the purchase below would prove
  // nothing.
  ASSERT_TRUE(panel.GetBonusOffer()->IsShown());

  // Another purchase, for money, goes through while the panel is up.
  Me().Data().didUseFiat = true;
  // The player's flag is set before the event is raised, so whoever listens finds the new state.
  // The product isn't the one on the panel, and ShowOffer isn't called in between: the event alone
  // has to remove the mark.
  GetContainer().Resolve<IInAppPurchaseService>().onPurchaseSucceeded(PurchaseGrant{.productId = "offer.other"});
  EXPECT_FALSE(panel.GetBonusOffer()->IsShown());
  panel.ShowOffer(ViewModel({Reward(RewardType::diamond, 100)}));
  EXPECT_FALSE(panel.GetBonusOffer()->IsShown()) << "a player who has bought anything never sees it";

  // Diamonds bought or brews bought count as a purchase as well.
  Me().Data().didUseFiat = false;
  // The flag for real money has just been taken back, so this sum is the only sign of a purchase
  // left.
  Me().Data().diamondsPurchased = 500;
  panel.ShowOffer(ViewModel({Reward(RewardType::gold, 10)}));
  EXPECT_FALSE(panel.GetBonusOffer()->IsShown());
  // Cleared for the same reason, which leaves the summon tokens to hide the mark alone.
  Me().Data().diamondsPurchased = 0;
  Me().Data().didPurchaseSummonTokens = true;
  // A new view model each time, because showing the same one again changes nothing on the panel.
  panel.ShowOffer(ViewModel({Reward(RewardType::gold, 20)}));
  EXPECT_FALSE(panel.GetBonusOffer()->IsShown());
}

TEST_F(OfferPanelsTest, OneRewardStandsLargerInTheMiddleAndAFullRowRaisesItsMiddleCell) {
  CommonOfferPanelView& panel = Show("shop/offer_panel");
  const auto alone = ViewModel({Reward(RewardType::gold, 1500)});
  panel.ShowOffer(alone);
  // Kept across both offers: the panel reuses its cells, so the same object is seen first enlarged
  // and then at its normal size.
  const SceneObject& middle = panel.AllCells()[OfferPanel::MIDDLE_CELL]->Object();
  EXPECT_TRUE(middle.IsActiveSelf());
  EXPECT_EQ(middle.Scale(), Vector2(OfferPanel::SINGLE_REWARD_SCALE, OfferPanel::SINGLE_REWARD_SCALE));
  EXPECT_EQ(middle.LocalPosition(), Vector2(0, 0));
  // The amount is written with a separator for thousands, so 1500 reads "1,500".
  EXPECT_EQ(panel.AllCells()[2]->Description(), "1,500");

  // Given as hero, item, gold, diamonds, but shown with gold in cell 0, the hero in cell 1 and
  // diamonds in cell 4. The view model sets the order of the cells, not the offer's list.
  const auto four = ViewModel({Reward(RewardType::hero, 1001, STARTING_HERO), Reward(RewardType::item, 5, 1),
                               Reward(RewardType::gold, 20000), Reward(RewardType::diamond, 200)});
  panel.ShowOffer(four);
  EXPECT_EQ(middle.Scale(), Vector2(1, 1));
  // The middle cell keeps its raised place even when it has nothing to show, so size and position
  // must be reset apart from its visibility.
  EXPECT_EQ(middle.LocalPosition(), Vector2(0, OfferPanel::RAISED_MIDDLE));
  EXPECT_FALSE(middle.IsActiveSelf()) << "four rewards leave the middle cell empty";
  const auto& cells = panel.AllCells();
  EXPECT_EQ(cells[0]->Reward(), four->RewardCells()[0]);
  EXPECT_EQ(cells[0]->Reward()->rewardType, RewardType::gold);
  EXPECT_TRUE(cells[1]->Figure()) << "the hero stands in its cell";
  EXPECT_FALSE(cells[0]->Figure());
  EXPECT_EQ(cells[4]->Reward()->rewardType, RewardType::diamond);

  // Held to see that the cell still has the very same reward after the second showing.
  const Ref<PlayerReward> before = cells[1]->Reward();
  panel.ShowOffer(four);
  EXPECT_EQ(cells[1]->Reward(), before) << "the same offer again changes nothing";
}

TEST_F(OfferPanelsTest, ADailyOfferHasItsCalendarAndOnceBoughtCollectsEachDayWhenItComes) {
  CommonOfferPanelView& panel = Show("shop/offer_panel_daily");
  // A single reward that stands for a whole pack. The panel spreads it over the cells of its days.
  const auto daily = ViewModel({Reward(RewardType::dailyPack, 1, DAILY_RICHES)}, "daily.7");
  panel.ShowOffer(daily);
  EXPECT_TRUE(panel.CalendarButton()->Object().IsActiveSelf());
  EXPECT_TRUE(panel.PurchaseButton()->Object().IsActiveSelf());
  EXPECT_FALSE(panel.CollectButton()->Object().IsActiveSelf());
  // Index 6 is the seventh cell, the last day's.
  EXPECT_EQ(panel.AllCells()[6]->Description(), "300") << "a cell for each of the seven days";

  // Bought, with its next day an hour away.
  const Ref<PlayerRewardsPackData> pack = PlayerRewardsPackData::CreatePack(DAILY_RICHES, 0);
  // The unlock time is in milliseconds: 3,600,000 is 60 minutes from the game's present time.
  pack->nextUnlock = ToRoundedTimestamp(GetContainer().Resolve<ITimeProvider>().Now()) + 3'600'000;
  Me().AddRewardsPack(pack);
  // The player has the pack by now. The offer is first activated as bought and then told to
  // refresh its pack, so that it can show the days left to collect.
  daily->GetOffer()->ActivateIAP(Me());
  daily->GetOffer()->RefreshRewardPack();
  // A second panel, which meets the offer when it is already bought and so has to show the collect
  // button from the start.
  CommonOfferPanelView& bought = Show("shop/offer_panel_daily");
  bought.ShowOffer(daily);
  driver.Run(0.2);
  EXPECT_FALSE(bought.PurchaseButton()->Object().IsActiveSelf());
  ASSERT_TRUE(bought.CollectButton()->Object().IsActiveSelf());
  EXPECT_FALSE(bought.CollectButton()->IsInteractable()) << "the next day is an hour away";

  // One minute more than the 60 that the pack has to wait.
  driver.Skip(TimeSpan::FromMinutes(61));
  // ShowOffer isn't called again, so the panel must find out by itself, while running, that the
  // day has come.
  driver.Run(1.2);
  EXPECT_TRUE(bought.CollectButton()->IsInteractable()) << "the day has come";
}

TEST_F(OfferPanelsTest, ATapOnARewardNamesItsAmountAndWhatItIs) {
  // Made only for its name, so the expected texts follow the hero data and need no change when the
  // hero is renamed.
  const Ref<Character> hero = MakeRef<Character>(STARTING_HERO, 1);
  struct Case {
    Ref<PlayerReward> reward;
    std::string tooltip;
  };
  // Between them the cases cover the separator for thousands, an item's own name, and one orb
  // against several, where only the ending differs.
  const std::vector<Case> cases = {
      {Reward(RewardType::gold, 1500), "<color=yellow>1,500</color> gold"},
      {Reward(RewardType::diamond, 2), "<color=yellow>2</color> diamonds"},
      {Reward(RewardType::item, 4, 806), "<color=yellow>4</color> Training Dummies"},
      {PlayerReward::PlayerRewardEvoItems(STARTING_HERO, 1), "<color=yellow>1</color> " + hero->DisplayName() + " Orb"},
      {PlayerReward::PlayerRewardEvoItems(STARTING_HERO, 5),
       "<color=yellow>5</color> " + hero->DisplayName() + " Orbs"},
  };
  for (const Case& c : cases) EXPECT_EQ(OfferCharacter::TooltipText(*c.reward), c.tooltip);

  const Ref<PlayerReward> chests = PlayerReward::PlayerRewardChest(ObjectRarity::Epic, 3);
  // MatchesRegex has to match the whole text. The words between the amount and "Chests" are left
  // open, so the wording for the rarity may change.
  EXPECT_THAT(OfferCharacter::TooltipText(*chests), testing::MatchesRegex("<color=yellow>3</color> .*Chests"));
}

// A reward's tap is answered as the player's own heroes are seen, whatever screen the panel came over, which keeps
// its own way of seeing them once the tap is answered.
TEST_F(OfferPanelsTest, ATapOnARewardIsAnsweredInThePlayersOwnViewOfItsHeroes) {
  auto& contexts = GetContainer().Resolve<IPlayerViewingContextManager>();
  // Heroes seen at a place of the map, with the place's rules.
  OverworldLocation place;
  // Makes the place differ from a default one. Otherwise the check below couldn't tell the map's
  // view from the player's own.
  place.mapID = 3;
  const auto atPlace = PlayerViewingContext::Create(place, ContextHealthBehaviour::Heal);
  // Pushed before the panel is shown, as it would be on a screen that the panel opens over.
  ASSERT_TRUE(contexts.PushContext(atPlace, PlayerViewingContextSource::HomeScene));
  CommonOfferPanelView& panel = Show("shop/offer_panel");
  panel.ShowOffer(ViewModel({Reward(RewardType::gold, 500), Reward(RewardType::diamond, 20)}));
  driver.Run(0.1);
  // Two rewards don't fill the row, so the first cell that holds one is looked up instead of
  // taking a fixed index.
  const auto cell = std::ranges::find_if(panel.AllCells(),
                                         [](const Weak<OfferCharacter>& c) { return static_cast<bool>(c->Reward()); });
  ASSERT_NE(cell, panel.AllCells().end());
  // Filled from inside the tap's handler, since the player's own view is in place only while the
  // tap is being answered.
  std::vector<OverworldLocation> seen;
  (*cell)->onRewardPressed = [&](const Ref<PlayerReward>&) { seen.push_back(contexts.CurrentContext().location); };
  (*cell)->CellPressed();
  // One default location, so the handler ran exactly once and not in the view of the map.
  EXPECT_THAT(seen, testing::ElementsAre(OverworldLocation{}));
  EXPECT_EQ(contexts.CurrentContext(), atPlace);
  // Matches the push above and names the same source, so the stack is left as the test found it.
  contexts.PopContext(PlayerViewingContextSource::HomeScene);
}

TEST_F(OfferPanelsTest, ANamedBackdropTakesThePlaceOfTheSceneryAndOtherNamesAreSceneriesOrTheOffersOwn) {
  CommonOfferPanelView& panel = Show("shop/offer_panel");
  // Named backdrops are children of this object, while a scenery is drawn by the other one. The
  // test checks that the one is empty or the other hidden.
  const Weak<SceneObject> named = panel.Object().Find("namedBackground");
  const Weak<SceneObject> scenery = panel.Object().Find("scenery");
  ASSERT_TRUE(named);
  // Gives a new list at each call, because ViewModel takes its rewards over.
  const auto gold = [] { return std::vector{Reward(RewardType::gold, 1500)}; };

  // Backdrop names match whatever their case; the ground strip goes where the backdrop says so.
  panel.ShowOffer(ViewModel(gold(), "default", "offer_bg_chests_desert_legendary"));
  ASSERT_EQ(named->Children().size(), 1U);
  EXPECT_FALSE(scenery->IsActiveSelf()) << "the backdrop stands in place of the scenery";
  EXPECT_FALSE(named->Children().front()->Find("bottom")->IsActiveSelf());
  panel.ShowOffer(ViewModel(gold(), "default", "Offer_BG_Valor_Faction"));
  ASSERT_EQ(named->Children().size(), 1U) << "one backdrop replaces the other";
  EXPECT_TRUE(named->Children().front()->Find("bottom")->IsActiveSelf());

  // A scenery's name, with or without the prefix, is that scenery; any other name is the offer's own.
  struct Case {
    // The name as the offer's layout would carry it.
    std::string background;
    // The scenery that must appear for that name.
    BattleScenery shown;
  };
  // Sceneries are matched letter for letter, unlike backdrops: "Desert" is found, while "desert"
  // falls back to the offer's own Ship, as the empty name does.
  for (const Case& c : {Case{"Offer_BG_Desert", BattleScenery::Desert}, Case{"Desert", BattleScenery::Desert},
                        Case{"desert", BattleScenery::Ship}, Case{"", BattleScenery::Ship}}) {
    panel.ShowOffer(ViewModel(gold(), "default", c.background));
    // Before the first case a named backdrop was still up, so an empty container also shows that
    // it was taken down.
    EXPECT_TRUE(named->Children().empty()) << c.background;
    EXPECT_TRUE(scenery->IsActiveSelf()) << c.background;
    EXPECT_EQ(scenery->Get<BackgroundsManager>()->CurrentBackground(), static_cast<int32_t>(c.shown)) << c.background;
  }

  // Every backdrop of the catalogue draws.
  for (const OfferPanelBackground& background : GetContainer().Resolve<OfferPanelBackgrounds>().backgrounds)
    EXPECT_TRUE(panel.ShowBackgroundByName(background.name, *named)) << background.name;
  // A name that isn't in the catalogue is answered with false, which gives the true results above
  // their meaning.
  EXPECT_FALSE(panel.ShowBackgroundByName("Offer_BG_Nowhere", *named));
}

// A champion's pack turns its light behind the champion, over the scenery; a panel of no moving backdrop has none, and
// a name that no moving backdrop has leaves the place empty.
TEST_F(OfferPanelsTest, AChampionsPackTurnsItsLightBehindTheChampionAndOtherPanelsHaveNone) {
  const auto& offers = DataLoader::LoadOffersData();
  const auto champion = std::ranges::find(offers, std::string("offer.goldenvale"), &OfferData::id);
  ASSERT_NE(champion, offers.end());
  // Copied because starting and buying work on the offer's data, and the loaded list is held by
  // reference and used by others.
  const auto offer = MakeRef<Offer>((*champion)->DeepCopy(), GetContainer().Resolve<ITimeProvider>(),
                                    &GetContainer().Resolve<IPurchasedOffers>());
  offer->StartOffer();
  const auto viewModel = MakeRef<OfferPanelViewModel>(offer, &GetContainer().Resolve<IPurchasedOffers>());
  // The hero type is fixed here to suit the hero panel shown below.
  ASSERT_TRUE(viewModel->Init(GetContainer().Resolve<AllOfferLayoutConfigs>().GetByType("hero").Get()));
  CommonOfferPanelView& panel = Show("shop/offer_panel_hero");
  panel.ShowOffer(viewModel);
  driver.Run(0.5);
  const Weak<SceneObject> moving = panel.Object().Find("animatedBackground");
  ASSERT_TRUE(moving);
  EXPECT_TRUE(moving->IsActiveSelf());
  ASSERT_EQ(moving->Children().size(), 1U);
  EXPECT_TRUE(moving->Children().front()->GetInChildren<Animator>()->IsEnabled()) << "the light turns";
  EXPECT_EQ(panel.Object().Find("namedBackground")->Children().size(), 1U) << "over the offer's backdrop, which stays";
  TakePicture(driver, "offer_panel_champion");

  CommonOfferPanelView& plain = Show("shop/offer_panel");
  plain.ShowOffer(ViewModel({Reward(RewardType::gold, 1500)}));
  EXPECT_FALSE(plain.Object().Find("animatedBackground")->IsActiveSelf());
  const auto unknown = ViewModel({Reward(RewardType::gold, 1500)});
  // Set before ShowOffer, which is when the panel reads the layout.
  unknown->GetOffer()->Data().Layout()->animatedBackground = "Offer_AnimBG_None";
  plain.ShowOffer(unknown);
  // Naming any moving backdrop switches the place on, even if nothing is found to put there. With
  // no name, as just above, it stays off.
  EXPECT_TRUE(plain.Object().Find("animatedBackground")->IsActiveSelf());
  EXPECT_TRUE(plain.Object().Find("animatedBackground")->Children().empty());
}

TEST_F(OfferPanelsTest, TheStarterPackShowsTheHeroItGivesStandingInItsSceneryAndEachRewardInACell) {
  const auto& offers = DataLoader::LoadOffersData();
  const auto starter = std::ranges::find(offers, std::string("offer.starter"), &OfferData::id);
  ASSERT_NE(starter, offers.end());
  const auto offer = MakeRef<Offer>((*starter)->DeepCopy(), GetContainer().Resolve<ITimeProvider>(),
                                    &GetContainer().Resolve<IPurchasedOffers>());
  offer->StartOffer();
  const auto viewModel = MakeRef<OfferPanelViewModel>(offer, &GetContainer().Resolve<IPurchasedOffers>());
  // The type comes from the offer itself, so this fails if the authored layout has no settings of
  // its own.
  ASSERT_TRUE(
      viewModel->Init(GetContainer().Resolve<AllOfferLayoutConfigs>().GetByType(viewModel->LayoutType()).Get()));
  const auto rewards = offer->RewardList();
  const auto hero = std::ranges::find(rewards, RewardType::hero, &PlayerReward::rewardType);
  ASSERT_NE(hero, rewards.end());
  ASSERT_TRUE(viewModel->DisplayedCharacter());
  // For a hero reward, itemId holds the hero's base id.
  EXPECT_EQ(viewModel->DisplayedCharacter()->BaseId(), (*hero)->itemId) << "the hero it gives, not another";

  // The panel that the offer's layout names.
  const auto& presets = GetContainer().Resolve<OfferPanelTemplateFactoryConfig>().offerPanelPresets;
  // The layout type leads to a preset, and the preset to the template to show. An offer whose type
  // has no preset stops the test here.
  const auto preset = std::ranges::find(presets, viewModel->LayoutType(), &OfferPanelPreset::type);
  ASSERT_NE(preset, presets.end());
  CommonOfferPanelView& panel = Show(preset->templateKey);
  panel.ShowOffer(viewModel);
  driver.Run(0.1);
  const Weak<SceneObject> stand = panel.Object().Find("stand");
  ASSERT_TRUE(stand);
  EXPECT_TRUE(stand->IsActiveSelf());
  EXPECT_TRUE(stand->Find("figure")->Get<QuestCharLoader>()->Hero()) << "the hero stands in the scenery";

  // Collects the rewards of the visible cells only, as hidden cells show the player nothing.
  std::vector<Ref<PlayerReward>> shown;
  for (const Weak<OfferCharacter>& cell : panel.AllCells())
    if (cell->Object().IsActiveSelf()) shown.push_back(cell->Reward());
  // The order is free because the view model arranges the cells, but each reward must appear
  // exactly as often as the offer gives it.
  EXPECT_THAT(shown, testing::UnorderedElementsAreArray(rewards));
}

// A hero's panel for an offer that gives no hero stands empty, and says so: the offer was authored wrongly.
TEST_F(OfferPanelsTest, AHeroPanelWithoutAHeroReportsTheOfferAndStandsEmpty) {
  // The layout asks for a hero while the only reward is diamonds, so there is no character to
  // display.
  const auto viewModel = ViewModel({Reward(RewardType::diamond, 100)}, "hero");
  ASSERT_FALSE(viewModel->DisplayedCharacter());
  // Has to exist before the panel is shown, or the report would come too early to be caught.
  LogCapture log;
  // Announced beforehand, since this report is the expected result here.
  driver.Allow("Character is null for offer");
  CommonOfferPanelView& panel = Show("shop/offer_panel_hero");
  panel.ShowOffer(viewModel);
  driver.Run(0.1);
  EXPECT_FALSE(panel.Object().Find("stand")->IsActiveSelf());
  // The whole message is compared, with the offer's id in it, so the report names the offer that
  // needs correcting.
  EXPECT_THAT(log.reports, testing::Contains("Unexpected, Character is null for offer offer.test"));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The factory places every panel as its screen needs it: one that fills the offer screen stretches across its
// container, one in a list keeps the anchors of its template; both come at scale one around their centre.
TEST_F(OfferPanelsTest, TheFactoryStretchesAPanelOnlyWhenAskedAndKnowsOnlyTheTypesOfItsPresets) {
  const Weak<SceneObject> screen = driver.Show("shop/offer_screen");
  ASSERT_TRUE(screen);
  // Resolved from the container of the screen's own scene, not from the one the other tests use.
  IOfferPanelPrefabFactory& factory = screen->GetScene().GetContainer().Resolve<IOfferPanelPrefabFactory>();
  SceneObject& container = *screen->Find("panelContainer");
  const Weak<SceneObject> plain = driver.Show("shop/offer_panel");
  // Copied as values, because the panel is destroyed on the next line. The hero panel made below
  // is compared with them, so the two templates must share their anchors.
  const Vector2 templateMin = plain->AnchorMin(), templateMax = plain->AnchorMax();
  plain->Destroy();

  const Weak<AbstractOfferPanel> stretched = factory.Create("default", container, true, nullptr);
  ASSERT_TRUE(stretched);
  EXPECT_TRUE(stretched->Object().IsActiveSelf());
  EXPECT_EQ(stretched->Object().Parent().Get(), &container);
  EXPECT_EQ(stretched->Object().AnchorMin(), (Vector2{0, 0}));
  EXPECT_EQ(stretched->Object().AnchorMax(), (Vector2{1, 1}));
  // With the anchors at the container's corners, a size delta of zero makes the panel exactly as
  // large as its container, whatever the window.
  EXPECT_EQ(stretched->Object().SizeDelta(), (Vector2{0, 0}));
  EXPECT_EQ(stretched->Object().Pivot(), (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(stretched->Object().Scale(), (Vector2{1, 1}));

  const Weak<AbstractOfferPanel> kept = factory.Create("hero", container, false, nullptr);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Object().AnchorMin(), templateMin);
  EXPECT_EQ(kept->Object().AnchorMax(), templateMax);
  EXPECT_EQ(kept->Object().Pivot(), (Vector2{0.5f, 0.5f}));

  // Counted before the two failing calls, to show that a refused type leaves no half-made panel in
  // the container.
  const size_t children = container.Children().size();
  EXPECT_FALSE(factory.Create("Default", container, false, nullptr)) << "the type is matched letter for letter";
  EXPECT_FALSE(factory.Create("nowhere", container, true, nullptr));
  EXPECT_EQ(container.Children().size(), children);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Unexpected, Default was not found in OfferPanelPrefabFactoryConfig"));
}

}  // namespace
}  // namespace velmora
