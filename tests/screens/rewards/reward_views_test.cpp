/*
 * Exercises the reward views on a running engine: the amounts in cells, the victory overlay from
 * its reason to the last tap, the offer to double, an item found and the chest level bar. The
 * fixture binds fakes and some of the game's own data into the driver's container, after which a
 * test loads a template and looks its objects up by id. Overlay tests start a presentation through
 * Rules() and then let the driver wait, tap and run time, since what is on screen changes as the
 * animation advances. The advert fake is shared state: whether it is ready when a presentation
 * starts decides if the offer to double comes in. Checks read what a player would see, such as
 * texts, sprite addresses, scales and rectangles.
 */
#include "core/signals/signal_bus.h"
#include "game/arena/dedovo/battle_card_model.h"
#include "game/data/content/content_store.h"
#include "game/data/game_static_data_container.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/maps/pictures/all_tile_types.h"
#include "game/player/items/item_kinds.h"
#include "game/progress/quests/quest_data.h"
#include "game/rewards/presentation/victory_presentation.h"
#include "game/rewards/records/chest_orbs_data_object.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_with_range.h"
#include "game/rewards/stages/stage_rewards.h"
#include "game/services/ads/i_ads_manager.h"
#include "game/session/home_signals.h"
#include "screens/rewards/install_reward_views.h"
#include "screens/rewards/reward_reasons.h"
#include "screens/rewards/timed_ad_panel.h"
#include "screens/rewards/victory_animation_manager.h"
#include "screens/ui/avatars/figure_loaders.h"
#include "screens/ui/effects/item_found_animation.h"
#include "screens/ui/install_common_widgets.h"
#include "screens/ui/rewards/chest_level_view.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/stack/install_screen_stack.h"
#include "support/engine_test.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/fakes/fake_session.h"
#include "support/pictures.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using Rewards = VictoryPresentation::Rewards;

Ref<PlayerReward> Gold(int32_t amount) { return MakeRef<PlayerReward>(RewardType::gold, amount); }

// An advert service that is ready or not, and pays what it is told to.
struct Adverts : Tracked, IAdsManager {
  void LoadPlacementData(Ref<PlayerData>) override {}
  void RefreshAds() override {}
  bool IsAdReady(const std::string&, bool) override { return ready; }
  // The callback runs before this returns, so the outcome of a tap can be checked at once, with no
  // waiting. When not ready it returns 0, leaves the count alone and does not call back; otherwise
  // it counts the advert, passes on whatever result is set and returns 1.
  int32_t ShowRewardedVideo(const std::string&, std::function<void(AdsResult)> callback, bool) override {
    if (!ready) return 0;
    ++shown;
    callback(result);
    return 1;
  }
  // Read afresh on every call, so a test can flip it between two presentations or while an offer
  // is already on screen.
  bool ready = true;
  AdsResult result = AdsResult::RewardPlayer;
  // Counts adverts that played; a refused request leaves it as it was, which is how a test tells
  // the two apart.
  int shown = 0;
};

// Holds the fakes as members so that a test can still steer and question them after they are bound
// into the container.
class RewardViewsTest : public EngineTest {
 protected:
  // The members declared below are initialised before this body runs, so the fakes exist by the
  // time they are bound. Everything is bound here, ahead of any template a test loads.
  RewardViewsTest() {
    InstallCommonWidgets(container);
    InstallScreenStack(container);
    container.BindInstance(analytics).As<IAnalyticsManager>();
    container.BindInstance(session).As<ISaveGameService>();
    container.BindInstance(adverts).As<IAdsManager>();
    // One object stands behind both interfaces, so a manager set through the mutable one is what
    // readers get through the other.
    container.BindInstance(provider).As<IMutableVictoryAnimationManagerProvider, IVictoryAnimationManagerProvider>();
    container.DeclareSignal<VictoryAnimationCompletedSignal>();
    container.Bind<SceneContextSignalBus>().As<ISceneContextSignalBus>();
    container.BindInstance(ContentStore(BuildPaths::ContentDir()).LoadOrDefault<AllTileTypes>("data/tile_types"));
    // A sack's picture is the one its level has in the game's data.
    const auto data = MakeRef<GameStaticDataContainer>();
    // Filled in before the container is bound below, so whoever resolves it finds the chest orbs
    // already there.
    data->chestOrbsDataObject =
        ContentStore(BuildPaths::ContentDir()).LoadOrDefault<ChestOrbsDataObject>("data/chest_orbs");
    container.BindInstance(data);
    // The reward templates name these components, so they are registered before a test loads its
    // first template.
    RegisterRewardViews(engine.Components());
  }

  // The reference points into the active scene, so use it only while that scene stays loaded. Both
  // dereferences are unchecked: the template has to contain the manager.
  VictoryAnimationManager& LoadOverlay() {
    LoadScene(R"(<Include template="rewards/victory_overlay"/>)");
    return *scenes.ActiveScene()->Root().GetInChildren<VictoryAnimationManager>();
  }

  // A reference to the driver's own container, not a second one, so what the constructor binds
  // reaches the engine under test.
  Container& container = driver.GetContainer();
  Ref<FakeAnalyticsManager> analytics = MakeRef<FakeAnalyticsManager>();
  Ref<FakeSession> session = MakeRef<FakeSession>();
  Ref<Adverts> adverts = MakeRef<Adverts>();
  Ref<VictoryAnimationManageProvider> provider = MakeRef<VictoryAnimationManageProvider>();
};

// The last argument of ShowRewards chooses between amounts that stand at once and amounts that
// count up.
TEST_F(RewardViewsTest, CellsShowAmountsByKindAndCountUpInASecond) {
  LoadUi(R"(<Include template="rewards/rewards_panel" id="panel"/>)");
  auto& panel = Named<RewardsPanel>("panel");
  Ref<PlayerReward> bonus = Gold(9);
  bonus->isBonus = true;
  // Five rewards go in and three cells come out: the zero amount and the bonus get none. 12500 is
  // cut down to "12K", 9999 stays whole with a separator, and a single chest shows no count.
  panel.ShowRewards({}, {Gold(12500), Gold(9999), MakeRef<PlayerReward>(RewardType::chest, 1), Gold(0), bonus}, false);
  std::vector<std::string> texts;
  for (const auto& cell : panel.Cells()) texts.push_back(cell->Object().Find("reward")->Get<Text>()->GetText());
  EXPECT_THAT(texts, ElementsAre("12K", "9,999", ""));

  panel.ShowRewards({}, {Gold(100), Gold(5)}, true);
  const auto cells = panel.Cells();
  ASSERT_EQ(cells.size(), 2u);
  // Half a second in, the number has left 0 and not yet reached 100. The further 0.6 brings the
  // total to 1.1 seconds, just past the end of the count.
  driver.Run(0.5);
  const std::string halfway = cells[0]->Object().Find("reward")->Get<Text>()->GetText();
  EXPECT_NE(halfway, "100");
  EXPECT_NE(halfway, "0");
  driver.Run(0.6);
  EXPECT_EQ(cells[0]->Object().Find("reward")->Get<Text>()->GetText(), "100");
}

// A chest's count sits at the lower right of its cell, clear of the chest's picture; the same cell loaded with another
// reward puts its amount back in the middle, where its template has it.
TEST_F(RewardViewsTest, AChestsCountSitsAtTheLowerRightOfItsCell) {
  LoadUi(R"(<Include template="rewards/reward_cell" id="cell"/>)");
  auto& cell = Named<RewardCell>("cell");
  const Text& amount = *cell.Object().Find("reward")->Get<Text>();
  // The text's box in its own local space, the same space in which Fit() gives the ink, so the two
  // can be compared directly.
  const Rect box = amount.Object().LocalRect();
  cell.LoadReward({}, MakeRef<PlayerReward>(RewardType::chest, 3), false);
  EXPECT_EQ(amount.GetText(), "3");
  // The ink's right edge meets the box's right edge, and its lowest y meets the box's lowest,
  // which is the bottom because y runs up. The 6 units leave room for the shape of the digit.
  EXPECT_NEAR(amount.Fit().ink.max.x, box.max.x, 6);
  EXPECT_NEAR(amount.Fit().ink.min.y, box.min.y, 6);

  cell.LoadReward({}, Gold(40), false);
  EXPECT_EQ(amount.GetText(), "40");
  // Equal sums of left and right edges mean equal centres, without halving. A tolerance of 2 on
  // the sum is 1 on the centre.
  EXPECT_NEAR(amount.Fit().ink.min.x + amount.Fit().ink.max.x, box.min.x + box.max.x, 2);
  EXPECT_EQ(amount.GetVerticalAlign(), engine::VerticalAlign::Middle);

  // A reward that pops up has its words under its picture, wider than it: a chest's count stays under the chest.
  LoadUi(R"(<Include template="rewards/quick_reward_cell" id="quick"/>)");
  auto& quick = Named<QuickRewardCell>("quick");
  const Text& caption = *quick.Object().Find("reward")->Get<Text>();
  quick.LoadReward({}, MakeRef<PlayerReward>(RewardType::chest, 3), false);
  EXPECT_EQ(caption.GetText(), "3");
  // The same sum against 0: the words are centred on the object's own origin.
  EXPECT_NEAR(caption.Fit().ink.min.x + caption.Fit().ink.max.x, 0, 2);
}

TEST_F(RewardViewsTest, RangesAndPreviewBadgesReadAsTheyShould) {
  // A range of exactly one says nothing, equal ends collapse to one number, and different ends are
  // shortened separately, so 1000 and 2500 read "1.0K-2.5K".
  EXPECT_EQ(RewardCellWithRange::GetRangeText(1, 1), "");
  EXPECT_EQ(RewardCellWithRange::GetRangeText(5, 5), "5");
  EXPECT_EQ(RewardCellWithRange::GetRangeText(1000, 2500), "1.0K-2.5K");
  // Fault: a box's gold, which its level sets only when it is opened, read "0".
  EXPECT_EQ(RewardCellWithRange::GetRangeText(0, 0), "");
  EXPECT_EQ(RewardPreviewCell::TitleForRewardType(StageRewardType::ThreeStarCompletion), "3 Stars");
  EXPECT_EQ(RewardPreviewCell::TitleForRewardType(StageRewardType::Regular), "");

  LoadUi(R"(<Include template="rewards/rewards_panel" id="panel"/>)");
  auto& panel = Named<RewardsPanel>("panel");
  // The text comes from the range and not from the reward's own amount of 1. The second reward,
  // from 1 to 1, has no text yet still gets a cell, hence two cells.
  panel.ShowRangedRewards({MakeRef<RewardWithRange>(Gold(1), 20, 60), MakeRef<RewardWithRange>(Gold(1), 1, 1)}, {});
  driver.Wait("\"20-60\"");
  EXPECT_EQ(panel.Cells().size(), 2u);
  panel.ShowRewards({}, {PlayerReward::PlayerStructureReward(OverworldObject::Inn)}, false);
  driver.Wait("\"New Inn\"");

  // A structure wears a badge over the cell's own "found" text.
  panel.ShowRewards({},
                    {PlayerReward::PlayerStructureReward(OverworldObject::HiveBarracks),
                     PlayerReward::PlayerStructureReward(OverworldObject::MineGold)},
                    false);
  // The barracks have a name of their own in both texts, while the gold mine falls back to the
  // general "Structure" wording.
  for (const char* text : {"New Barracks", "Barracks Found!", "New Structure", "Structure Found!"})
    EXPECT_TRUE(driver.Sees(std::string("\"") + text + "\"")) << text;
  TakeErrors();
}

TEST_F(RewardViewsTest, APresentationOpensCountsAndClosesWithOneSignal) {
  VictoryAnimationManager& overlay = LoadOverlay();
  int signals = 0;
  // The advert fake serves as the subscription's owner because it is a Tracked object that the
  // fixture keeps for the whole test.
  container.Resolve<ISceneContextSignalBus>().Subscribe<VictoryAnimationCompletedSignal>(
      adverts.Get(), [&](const VictoryAnimationCompletedSignal&) { ++signals; });
  ASSERT_TRUE(provider->Get().IsOk());
  Rewards rewards;
  // Twelve rewards, from 100 up to 1200, are more than one page holds, so the hint counts two
  // pages.
  for (int i = 0; i < 12; ++i) rewards.push_back(Gold(100 * (i + 1)));
  overlay.Rules().PresentRewards(rewards, "test");
  driver.Wait("\"Collect!\"");
  driver.Wait("\"Tap to collect (1/2)\"");
  // Lets the entrance settle, so that the picture and the rectangles below are taken from the
  // resting layout.
  driver.Run(1.5);
  TakePicture(driver, "victory_rewards");
  // A full page of rewards stands whole on the phone's screen, its hint clear of the offer to double.
  const SceneObject& shown = overlay.Object();
  EXPECT_LE(shown.Find("banner")->ScreenRect().max.y, shown.ScreenRect().max.y);
  EXPECT_FALSE(shown.Find("skipText")->ScreenRect().Overlaps(shown.Find("timedAd")->ScreenRect()))
      << "the hint runs under the offer";
  // The first tap turns the page and the second, on the last page, closes the overlay. The
  // completion signal belongs to the whole presentation, so two pages still give one signal.
  driver.Tap("\"Tap to collect (1/2)\"");
  driver.Wait("\"Tap to collect (2/2)\"");
  driver.Tap("\"Tap to collect (2/2)\"");
  driver.Gone("\"Collect!\"");
  driver.Run(0.2);
  EXPECT_EQ(signals, 1);
  EXPECT_FALSE(overlay.IsDisplayedInStack());
  EXPECT_FALSE(overlay.Rules().IsPlaying());
}

TEST_F(RewardViewsTest, ATimedTrialOffersToPlayAgainAndAnArenaBattleShowsItsScoreChange) {
  VictoryAnimationManager& overlay = LoadOverlay();
  int again = 0;
  overlay.Rules().PresentRavezezoLevelComplete(
      "Level 2 cleared", {Gold(50)}, {}, [&] { ++again; }, [] {}, false, TomeClass{});
  driver.Wait("\"PLAY AGAIN\"");
  EXPECT_FALSE(driver.Sees("\"NEXT LEVEL\"")) << "the last level leads nowhere";
  driver.Run(1.5);
  TakePicture(driver, "victory_trial");
  driver.Tap("\"PLAY AGAIN\"");
  EXPECT_EQ(again, 1);

  BattleCardAndInfoModel model;
  model.battleCardModel.battleResult = BattleResult::Lose;
  // The two deltas differ so that the text shows which was picked: a lost battle must read "-7"
  // and not the 12 of a win.
  model.battleCardModel.attackStats = {.winScoreDelta = 12, .loseScoreDelta = -7};
  auto ended = overlay.Rules().PresentDedOvoBattleComplete({Gold(5)}, model);
  driver.Wait("\"Better luck next time...\"");
  driver.Wait("\"-7\"");
  // The same overlay has just shown the trial, so its button must not linger into the arena's
  // result.
  EXPECT_FALSE(driver.Sees("\"PLAY AGAIN\""));
  driver.Run(1.5);
  TakePicture(driver, "victory_arena");
  // Accepts step by step until the presentation is over, without relying on how many steps it has.
  // The half second lets each step play before the next is accepted.
  while (overlay.Rules().IsPlaying()) {
    overlay.PlayerAccepted();
    driver.Run(0.5);
  }
  // The task finishes a little after the overlay stops playing, so time has to run before it is
  // checked.
  driver.Run(0.2);
  EXPECT_TRUE(ended.IsDone());
}

TEST_F(RewardViewsTest, ALeagueResultShowsTheOldTierThenTheNewOneLargerUnderClouds) {
  VictoryAnimationManager& overlay = LoadOverlay();
  // The league view is switched off until it is the reason on screen, so the search has to include
  // inactive objects.
  const auto league = overlay.Object().GetInChildren<ReasonLeagueRanking>(Search::IncludeInactive);
  // As the overlay shows it, when it is the reason on screen.
  overlay.Show();
  // An object is active in the scene only if its parents are too, so the content is switched on
  // before the league view.
  overlay.Object().Find("content")->SetActive(true);
  league->Object().SetActive(true);
  ArenaMessageGroupInfo info;
  info.oldRank = {.tier = CharacterStarRanks::Bronze, .rank = 2};
  info.newRank = {.tier = CharacterStarRanks::Gold, .rank = 0};
  league->Load("", info);
  EXPECT_EQ(league->GetArenaType(), ArenaTypes::ForestArena);
  const SceneObject& badge = *league->Object().Find("leagueBadge");
  // The badge starts small, at 0.8, for the old tier and ends at 1.1 for the new one, so its scale
  // tells which tier is up.
  EXPECT_FLOAT_EQ(badge.Scale().x, 0.8f);
  EXPECT_FALSE(league->Object().Find("leagueClouds")->IsActiveSelf());
  // Accepting starts the change but does not make it at once: at 0.5 seconds the old badge still
  // stands, and at 1.2 seconds in all the new one has replaced it.
  league->RewardAccepted();
  driver.Run(0.5);
  EXPECT_FLOAT_EQ(badge.Scale().x, 0.8f) << "the new tier waits a second";
  driver.Run(0.7);
  EXPECT_FLOAT_EQ(badge.Scale().x, 1.1f);
  EXPECT_TRUE(league->Object().Find("leagueClouds")->IsActiveSelf());
}

TEST_F(RewardViewsTest, AnAdvertThatCannotPlayGivesTheTapBack) {
  VictoryAnimationManager& overlay = LoadOverlay();
  overlay.Rules().PresentRewards(Rewards{Gold(7)}, "test");
  driver.Wait("\"Double!\"");
  driver.Run(1);
  TakePicture(driver, "victory_advert");
  // Switched off after the offer is already on screen, which covers an advert that goes away
  // between the offer and the tap.
  adverts->ready = false;
  driver.Tap("\"Double!\"");
  EXPECT_EQ(adverts->shown, 0);
  // If the screen stayed locked after a refused advert, the player could no longer collect. The
  // rewards must also be unchanged, still 7.
  EXPECT_TRUE(Named("tapToSkip").Get<Button>()->IsInteractable());
  ASSERT_TRUE(overlay.Rules().CurrentRewards());
  EXPECT_EQ(overlay.Rules().CurrentRewards()->at(0)->amount, 7);

  adverts->ready = true;
  overlay.Rules().PresentRewards(Rewards{Gold(7)}, "again");
  driver.Wait("\"Double!\"");
  driver.Run(1);
  driver.Tap("\"Double!\"");
  ASSERT_TRUE(overlay.Rules().CurrentRewards());
  // The fake pays during the tap, so the rules hold 14 straight away, while the cell needs about a
  // second to count up to it. That is why the text is checked later.
  EXPECT_EQ(overlay.Rules().CurrentRewards()->at(0)->amount, 14);
  driver.Run(1.1);
  driver.Wait("\"14\"");
}

// The offer to double comes in at the foot of the screen: the hint and the rewards stay where they were, so that a
// player tapping to collect where the hint stood does not start an advert by mistake.
TEST_F(RewardViewsTest, TheOfferToDoubleLeavesThePlaceOfTheTapToCollect) {
  VictoryAnimationManager& overlay = LoadOverlay();
  adverts->ready = false;
  overlay.Rules().PresentRewards(Rewards{Gold(7)}, "test");
  driver.Wait("\"Tap to collect\"");
  driver.Run(2);
  ASSERT_FALSE(driver.Sees("\"Double!\""));
  // Measured with no offer on screen, as the baseline for the second presentation on the same
  // overlay.
  const Rect hintAlone = Named("skipText").ScreenRect();
  const Rect rewardsAlone = Named("rewardsPanel").ScreenRect();

  adverts->ready = true;
  overlay.Rules().PresentRewards(Rewards{Gold(7)}, "again");
  driver.Wait("\"Double!\"");
  driver.Run(1);
  const Rect hint = Named("skipText").ScreenRect();
  const Rect offer = Named("timedAd").ScreenRect();
  // The hint pulses about its middle, which stays put.
  EXPECT_NEAR(hint.Center().x, hintAlone.Center().x, 0.5f);
  EXPECT_NEAR(hint.Center().y, hintAlone.Center().y, 0.5f);
  EXPECT_EQ(Named("rewardsPanel").ScreenRect().min, rewardsAlone.min);
  // Growing the rewards' rectangle by two opposite corners of the hint gives the box round both,
  // so the offer must miss the gap between them as well.
  EXPECT_FALSE(offer.Overlaps(rewardsAlone.Including(hintAlone.min).Including(hintAlone.max)))
      << "the offer stands clear of the rewards and the hint";
  // With y running up, under means that the offer's top lies below the hint's bottom, and a bottom
  // of at least 0 keeps the offer on the screen.
  EXPECT_LT(offer.max.y, hint.min.y) << "the offer comes under the hint";
  EXPECT_GE(offer.min.y, 0) << "the offer stays on the screen";
}

// The plain picture over rewards to collect claims no kind of its own: diamonds are not shown under a pile of gold.
TEST_F(RewardViewsTest, ThePictureOverRewardsToCollectIsNoCurrencyOfItsOwn) {
  VictoryAnimationManager& overlay = LoadOverlay();
  adverts->ready = false;
  overlay.Rules().PresentRewards(Rewards{MakeRef<PlayerReward>(RewardType::diamond, 50)}, "test");
  driver.Wait("\"Collect!\"");
  // A name in inner quotes is looked up as text on screen; one without them, as here, is an
  // object's id or path.
  ASSERT_TRUE(driver.Sees("uncollectedReason"));
  const std::string shown = Named("uncollectedReason/uncollectedImage").Get<Image>()->GetSprite()->Address();
  EXPECT_FALSE(shown.starts_with("icons/currencies/")) << shown;
}

// The gift in the middle of the screen is where a player taps first: it skips like the rest of the screen.
TEST_F(RewardViewsTest, ATapOnTheGiftGoesOnLikeATapAnywhereElse) {
  VictoryAnimationManager& overlay = LoadOverlay();
  adverts->ready = false;
  overlay.Rules().PresentDailyCollected(Rewards{Gold(7)}, 1, "test");
  driver.Wait("\"Tap to open\"");
  driver.Run(1.5);
  // Aims at the closed chest itself and not at the hint's text, so the tap lands where the picture
  // could swallow it.
  driver.Tap("chestReason/closed");
  driver.Run(1.5);
  EXPECT_FALSE(driver.Sees("\"Tap to open\""));
  EXPECT_TRUE(overlay.Rules().IsPlaying()) << "the chest's rewards come next";
}

// The picture above the rewards says what they came from: an anvil of its rarity, a sack of its level, the structure
// found, a chest of its rarity and region.
TEST_F(RewardViewsTest, ThePictureAboveTheRewardsShowsWhatTheyCameFrom) {
  LoadScene(R"(<Include template="rewards/victory_overlay"/>)");
  // Looks a view up by id without a null check, so every id in the table has to exist in the
  // overlay's template.
  const auto reasonView = [&](std::string_view id) -> ReasonBase& {
    return *scenes.ActiveScene()->Root().Find(id)->Get<ReasonBase>();
  };
  using Kind = VictoryReasonKind;
  // Each row gives a reason, the view that takes it, the object carrying the image and the
  // expected address. The last row leaves the quest's graphic empty and so expects the medal as a
  // fallback.
  const struct {
    VictoryPresentation::Reason reason;
    const char* view;
    const char* picture;
    std::string shown;
  } cases[] = {
      {{.kind = Kind::Forge, .rarity = ObjectRarity::Epic}, "forgeReason", "forgeReason", "icons/items/anvil@epic"},
      {{.kind = Kind::OrbSack, .level = 3}, "orbSackReason", "closed", "icons/items/orb_sack@rare"},
      {{.kind = Kind::StructureFound, .structureType = OverworldObject::Inn},
       "structureReason",
       "structureImage",
       "explore/structures/outlines/inn+explore/structures/inn"},
      {{.kind = Kind::StructureFound, .structureType = OverworldObject::GoblinsTavern},
       "structureReason",
       "structureImage",
       "explore/structures/outlines/hut_tavern+explore/structures/hut_tavern@Goblins"},
      {{.kind = Kind::Chest, .rarity = ObjectRarity::Rare, .faction = ChestFaction::Forest},
       "chestReason",
       "closed",
       "icons/chests/closed@rare+icons/chests/badges/forest"},
      {{.kind = Kind::Quest, .questGraphic = "icons/items/soul"}, "questReason", "questImage", "icons/items/soul"},
      {{.kind = Kind::Quest}, "questReason", "questImage", "icons/items/medal"},
  };
  for (const auto& c : cases) {
    ReasonBase& view = reasonView(c.view);
    // The structure and quest views are loaded twice in this loop, so a later load also has to
    // replace the picture of the one before.
    view.Load(c.reason);
    // When both ids are the same the image sits on the view itself, otherwise on a child. Wrapping
    // one side in a string_view compares the characters and not the pointers.
    SceneObject& picture = c.view == std::string_view(c.picture) ? view.Object() : *view.Object().Find(c.picture);
    EXPECT_EQ(picture.Get<Image>()->GetSprite()->Address(), c.shown) << c.view;
  }
  // The table has one chest row, so the view still holds its rarity and faction. A cast to a
  // reference throws if the view is of another type, which fails the test.
  auto& chest = dynamic_cast<ReasonChest&>(reasonView("chestReason"));
  EXPECT_EQ(chest.Rarity(), ObjectRarity::Rare);
  EXPECT_EQ(chest.Faction(), ChestFaction::Forest);

  // A quest's hero of the class it names stands beside its picture, and goes with the next quest that names none.
  auto& quest = reasonView("questReason");
  // Asks the loader again on each call, because loading another quest replaces or removes the
  // hero.
  const auto hero = [&] { return Named<QuestCharLoader>("questReason/questHero").Hero(); };
  quest.Load({.kind = Kind::Quest, .questClass = "Wren"});
  ASSERT_TRUE(hero());
  EXPECT_TRUE(hero()->IsActiveSelf());
  quest.Load({.kind = Kind::Quest});
  EXPECT_FALSE(hero());
}

TEST_F(RewardViewsTest, AQuestIsTickedOffOnceItsRewardsShow) {
  VictoryAnimationManager& overlay = LoadOverlay();
  adverts->ready = false;
  const auto quest = MakeRef<QuestData>();
  quest->shortDescription = "Win three battles";
  quest->rewards = {Gold(5)};
  quest->questGraphic = "icons/symbols/banner";
  overlay.Rules().PresentQuestFinished(quest, 0);
  driver.Wait("\"Win three battles\"");
  EXPECT_EQ(Named("questReason/questImage").Get<Image>()->GetSprite()->Address(), "icons/symbols/banner");
  // While the description is showing the quest is not ticked yet; the tick comes with the rewards,
  // after the hint to collect.
  EXPECT_FALSE(driver.Sees("questReason/questDone"));
  // The quest's hero, as the quest's own class would name it.
  Named<ReasonQuest>("questReason").SetQuestGraphic("", "Wren", quest);
  driver.Wait("\"Tap to collect\"");
  driver.Wait("questReason/questDone");
  driver.Run(1.5);
  TakePicture(driver, "victory_quest");
  // Each kind of presentation flies its own banner: a quest's is blue, a reward's gold.
  EXPECT_EQ(Named("banner").Get<Image>()->GetSprite()->Address(), "ui/ribbon@ui_blue");
  // Presented on the same overlay, so the banner has to change from the quest's blue and not keep
  // it.
  overlay.Rules().PresentRewards(Rewards{Gold(5)}, "test");
  driver.Wait("\"Collect!\"");
  EXPECT_EQ(Named("banner").Get<Image>()->GetSprite()->Address(), "ui/ribbon@ui_gold");
}

TEST_F(RewardViewsTest, AnExperienceFillAlwaysMovesWhileExperienceIsLeft) {
  // A step is a hundredth of the total, so 1000 gives 10. It is capped by what is left, so 3 left
  // gives 3, and raised to at least 1 while something is left, so that the fill can reach its end.
  EXPECT_EQ(VictoryReasonCharacterView::FillStep(500, 1000, 1), 10);
  EXPECT_EQ(VictoryReasonCharacterView::FillStep(3, 1000, 1), 3);
  EXPECT_EQ(VictoryReasonCharacterView::FillStep(10, 40, 1), 1) << "a step of 0.4 rounds to nothing";
  EXPECT_EQ(VictoryReasonCharacterView::FillStep(0, 40, 1), 0);
}

TEST_F(RewardViewsTest, AnItemFoundNamesTheItemAndASkipEndsItAtOnce) {
  LoadScene(R"(<Include id="found" template="rewards/item_found"/>)");
  auto& found = Named<ItemFoundAnimation>("found");
  int finished = 0;
  found.ShowCollectibleCollected("icons/items/key", "Sword", [&] { ++finished; });
  driver.Wait("\"Sword Found\"");
  driver.Run(1);
  // A second is not enough for the animation to finish by itself, so the single callback after the
  // tap comes from the skip.
  EXPECT_EQ(finished, 0);
  driver.Tap("\"Sword Found\"");
  driver.Run(0.1);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(driver.Sees("\"Sword Found\"")) << "its presenter destroys it";
}

TEST_F(RewardViewsTest, AChestLevelFillsAndLevelsUp) {
  LoadUi(R"(<Include template="rewards/chest_level_view" id="view"/>)");
  auto& view = Named<ChestLevelView>("view");
  view.Init(ChestFaction::Forest, 2, 5);
  driver.Wait("\"5 / *\"");
  // The badge and the bar are the faction's.
  EXPECT_EQ(Named("view/badge").Get<Image>()->GetSprite()->Address(), "icons/chests/badges/forest");
  EXPECT_EQ(Named("view/progressFillImage").Get<Image>()->GetSprite()->Address(), "ui/bar_fill@ui_green");
  // A refresh to a lower level does not pull the view back, even with more experience: it stays at
  // 2.
  view.Refresh(1, 50);
  EXPECT_EQ(view.ChestLevel(), 2);
  // The same level and experience as shown leaves nothing to fill, so the rate is 0.
  view.Refresh(2, 5);
  EXPECT_EQ(view.XpChangeRate(), 0);
  // Going from 5 at level 2 to 1 at level 3 is a gain although the number falls. However small the
  // gain, the rate is held at the minimum or above, so the bar visibly moves.
  view.Refresh(3, 1);
  EXPECT_GE(view.XpChangeRate(), ChestLevelView::MIN_XP_CHANGE_RATE);
  // The level changes as the bar fills and not on the call to Refresh, so time has to run before
  // the view and its badge read 3.
  driver.Run(4);
  EXPECT_EQ(view.ChestLevel(), 3);
  EXPECT_EQ(Named("view/badgeLevel").Get<Text>()->GetText(), "3");
}

}  // namespace
}  // namespace velmora
