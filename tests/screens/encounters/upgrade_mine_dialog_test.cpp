/*
 * Loads the mines' building manager in a small scene and drives its upgrade dialog as a player
 * would, checking the texts on screen and what the player pays. The fixture starts a new game,
 * loads the scene and keeps the dialog; a test then loads a mine or a kingdom building into it,
 * lets time run and looks. Mines are paid in gold at once, while the training grounds ask first
 * and take diamonds. Signals and callbacks are subscribed to before the upgrade, so that the tests
 * can count how many levels were really raised.
 */
#include <gmock/gmock.h>

#include "core/signals/signal_bus.h"
#include "engine/scene/scene_manager.h"
#include "game/party/training_grounds/i_training_grounds_controller.h"
#include "game/player/economy/purchase_currency.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_kingdom_structure_upgrade_manager.h"
#include "game/progress/mines/mine.h"
#include "game/save/places/player_mine_data.h"
#include "screens/encounters/encounters_fixture.h"
#include "screens/kingdom/kingdom_structure_sprite_provider.h"
#include "screens/maps_view/map_buildings/building_signals.h"
#include "screens/maps_view/map_buildings/mines_manager.h"
#include "screens/maps_view/map_buildings/upgrade_building_stats.h"
#include "screens/maps_view/map_buildings/upgrade_mine_dialog.h"
#include "screens/ui/backgrounds/panel_backgrounds.h"
#include "screens/ui/dialogs/character_alert_dialog.h"

namespace velmora {
namespace {

// The dialog as the mines of a home-type scene carry it. The test content's mine table has its key rows at levels 1
// and 100 and is read in between, so that at level L a mine holds 100 L gold, makes L a minute and costs 100 L to
// reach. The castle of a new game lets mines go up to level 3.
// Training grounds that cost 50 diamonds a level and open a slot every fifth.
struct TrainingGrounds : ITrainingGroundsController {
  bool IsInitialized() const override { return true; }
  int32_t CurrentTrainingGroundsLevel() const override { return 1; }
  bool AllowUpgrade() const override { return true; }
  PurchaseCurrency Currency() const override { return PurchaseCurrency::Diamonds; }
  int32_t CostToUpgrade() const override { return 50; }
  int32_t MilestoneEveryXLevels() const override { return 5; }
  int32_t MaxTrainingSlots() const override { return 4; }
  int32_t CurrentSlotsAvailable() const override { return 1; }
  // Whole fives count: index 4 still gives 1 slot, index 5 gives 2. This agrees with the next
  // method, which asks level 5 for position 1.
  int32_t SlotsAvailableAtLevel(int32_t levelIndex) const override { return 1 + levelIndex / 5; }
  int32_t GetLevelRequiredForPositionUnlock(int32_t position) const override { return position * 5; }
  bool AreAnySlotsInactive() const override { return false; }
  bool IsAnyTrainingCharacterReadyForLevelUp() const override { return false; }
  float XpGainedPerSecond() const override { return 1; }
  // Neighbouring levels differ by 6, which is the "+6" that the last test looks for.
  int32_t XpGainedPerMinuteAtLevel(int32_t levelIndex) const override { return 60 + levelIndex * 6; }
  int32_t XpGainedForTime(int64_t) const override { return 0; }
};

// The encounters' installation, reached from outside its fixture.
struct EncountersInstall : EncountersTest {
  using EncountersTest::Install;
};

// It is Tracked because the tests pass the fixture itself as the owner of their subscriptions.
class UpgradeMineDialogTest : public testing::Test, public Tracked {
 protected:
  static void Install(Container& project) {
    EncountersInstall::Install(project);
    // The scene's signal bus is bound in the project container, so a test can resolve there the
    // bus on which the mine's upgrade is announced.
    project.Bind<SceneContextSignalBus>().As<ISceneContextSignalBus>();
    project.Bind<KingdomStructureSpriteProvider>().As<IKingdomStructureSpriteProvider>();
  }

  // The members below are already built when this body runs. The order inside matters: the game is
  // started and the scene's text provided before the load, and the dialog can be looked up only
  // once the scene is active.
  UpgradeMineDialogTest() {
    project.Resolve<IPlayerViewingContextManager>().PushContext(PlayerViewingContext::DEFAULT_HEAL,
                                                                PlayerViewingContextSource::HomeScene);
    project.Resolve<FakeSession>().StartNewGame();
    assets.Provide("scenes/upgrade_test.xml", R"(<Scene><Include template="encounters/mines"/></Scene>)");
    engine.Scenes().Load("UpgradeTest");
    // Inactive objects are searched too, so the manager is found even if it is switched off when
    // the scene opens.
    dialog =
        engine.Scenes().ActiveScene()->Root().GetInChildren<MinesManager>(Search::IncludeInactive)->UpgradeDialog();
  }

  void Run(double seconds = 0.2) { driver.Run(seconds); }

  // Declared first because members are initialised in order of declaration, and the three
  // references below are taken from it.
  engine::Driver driver{{.install = Install, .start = [](Container& started) {
                           started.Resolve<CharacterAlertDialog::Factory>().Initialize();
                         }}};
  engine::Engine& engine = driver.GetEngine();
  engine::Assets& assets = engine.GetAssets();
  Container& project = driver.GetContainer();

  Player& Me() { return *project.Resolve<FakeSession>().LocalPlayer(); }

  // Builds a mine straight from save data, with only the level left to the test. Each call makes a
  // new mine, so a test that checks the level afterwards must keep the reference.
  Ref<Mine> OfflineMine(int32_t level) {
    const auto data = MakeRef<PlayerMineData>();
    data->location = {3, 4, 1};
    data->mineType = OverworldObject::MineGold;
    data->status = MineStatus::NotWorking;
    data->level = level;
    return MakeRef<Mine>(data);
  }

  // Writes a picture only when VELMORA_SHOTS names a folder, and otherwise does nothing; no
  // expectation depends on it.
  void Show(const std::string& name) {
    if (const char* folder = std::getenv("VELMORA_SHOTS")) driver.Shot(std::string(folder) + "/" + name + ".png");
  }

  Weak<UpgradeMineDialog> dialog;
};

TEST_F(UpgradeMineDialogTest, AMineShowsItsRowsAndTheLevelBarUpToTheNextMilestone) {
  dialog->LoadWithMine(OfflineMine(19), false);
  Run();
  Show("upgrade_mine");
  EXPECT_TRUE(driver.Sees("\"Upgrade Gold Mine\""));
  // At level 19 the mine makes 19 a minute and holds 19 x 100 = 1,900; one level more adds 1.0 and
  // 100. The next milestone is 20.
  for (const char* text : {"\"Gold / Min\"", "\"19.0\"", "\"+1.0\"", "\"Max Gold\"", "\"1,900\"", "\"+100\"",
                           "\"Boost at level 20\"", "\"x2\""})
    EXPECT_TRUE(driver.Sees(text)) << text;
  EXPECT_FALSE(driver.Sees("\"Max party size\"")) << "a gold mine never takes more than five guards";
  // The price is that of the level to be reached, 20 x 100, not of the present one.
  EXPECT_EQ(dialog->UpgradeCost(), 2000);
  EXPECT_EQ(dialog->CurrLevel(), 19);
}

TEST_F(UpgradeMineDialogTest, AnUpgradeThatTheCastleDoesNotAllowYetIsLocked) {
  dialog->LoadWithMine(OfflineMine(2), false);
  Run();
  EXPECT_TRUE(driver.Sees("\"300\"")) << "level 3 is allowed, at its price";
  // The same dialog is loaded again without being closed, and the second mine replaces the first.
  // Level 20 lies beyond the castle's limit of 3, so the locked button takes the place of the
  // price.
  dialog->LoadWithMine(OfflineMine(19), false);
  Run();
  EXPECT_FALSE(driver.Sees("\"2,000\""));
  driver.Tap("upgradeLockedButton");
  driver.Wait("\"My lord, you must upgrade your castle first.\"");
  EXPECT_TRUE(driver.Sees("\"To Castle\""));
}

// The twentieth level is a milestone: the bonus is two diamonds, which the player has without a presentation too.
TEST_F(UpgradeMineDialogTest, UpgradingPaysGoldRaisesTheLevelAndPaysTheMilestoneBonus) {
  const Ref<Mine> mine = OfflineMine(19);
  // Enough for the price of 2,000 whatever the new game starts with. The balances are read after
  // this, so the checks below compare differences only.
  Me().AddGold(5000);
  const int64_t gold = Me().Gold();
  const int64_t diamonds = Me().Diamonds();
  std::vector<Ref<Mine>> upgraded;
  project.Resolve<ISceneContextSignalBus>().Subscribe<MineUpgradedSignal>(
      this, [&](const MineUpgradedSignal& signal) { upgraded.push_back(signal.mine); });
  dialog->LoadWithMine(mine, false);
  Run();
  driver.Allow("Pending");            // this scene has no presentation of rewards
  dialog->OnUpgradeClickedHandler();  // as the button would, were the castle high enough
  Run();
  EXPECT_EQ(mine->Level(), 20);
  EXPECT_EQ(Me().Gold(), gold - 2000);
  EXPECT_EQ(Me().Diamonds(), diamonds + 2);
  // Exactly one signal, carrying the very mine that was loaded and not a copy.
  EXPECT_THAT(upgraded, testing::ElementsAre(mine));
  EXPECT_TRUE(driver.Sees("\"Boost at level 30\"")) << "the bar moves on to the next milestone";
}

TEST_F(UpgradeMineDialogTest, AMineAtItsLastLevelShowsMaxAndTheDoneButton) {
  // Level 100 is the last row of the mine table, so there is no next level to price or compare
  // with.
  dialog->LoadWithMine(OfflineMine(100), false);
  Run();
  EXPECT_TRUE(driver.Sees("\"MAX\"") || !driver.Sees("upgradeButton"));
  EXPECT_TRUE(driver.Sees("\"Done\""));
  EXPECT_FALSE(driver.Sees("\"+100\"")) << "no change is shown where no upgrade is offered";
}

TEST_F(UpgradeMineDialogTest, TheInfoViewExplainsTheRowsAndTogglesBack) {
  dialog->LoadWithMine(OfflineMine(19), false);
  Run();
  // One method switches both ways: the first call opens the explanations, the second brings the
  // values back without loading the mine again.
  dialog->InfoPressed();
  Run();
  EXPECT_TRUE(driver.Sees("\"Max gold capacity\""));
  EXPECT_FALSE(driver.Sees("\"1,900\"")) << "the info view shows no values";
  dialog->InfoPressed();
  Run();
  EXPECT_TRUE(driver.Sees("\"Max Gold\""));
  EXPECT_TRUE(driver.Sees("\"1,900\""));
}

TEST_F(UpgradeMineDialogTest, TheInfoStateIsAReadOnlySheet) {
  // The second argument selects the info state, which puts the level in the title and leaves out
  // the gains and the milestone.
  dialog->LoadWithMine(OfflineMine(19), true);
  Run();
  Show("info_mine");
  EXPECT_TRUE(driver.Sees("\"Gold Mine Lv.19\""));
  EXPECT_TRUE(driver.Sees("\"Done\""));
  EXPECT_FALSE(driver.Sees("\"+100\""));
  EXPECT_FALSE(driver.Sees("\"Boost at level 20\""));
}

// The building stands in its own scenery, as its heroes do on the army screen.
TEST_F(UpgradeMineDialogTest, TheBuildingsPictureStandsInItsScenery) {
  // Fetched once and read after both loads, since the dialog keeps one scenery loader and changes
  // what it shows.
  const auto painting = dialog->Object().Find("pictureScenery")->Get<PanelBackgroundsLoader>();
  dialog->LoadWithMine(OfflineMine(19), true);
  Run();
  EXPECT_EQ(painting->Scenery(), BattleScenery::Mines);
  EXPECT_TRUE(painting->LoadedBackground());
  EXPECT_TRUE(dialog->Object().Find("upgImage")->Get<Image>()->GetSprite());
  dialog->Close();
  dialog->LoadWithKingdomStructure(KingdomStructureType::TrainingGrounds, true);
  Run();
  EXPECT_EQ(painting->Scenery(), BattleScenery::Barracks);
  EXPECT_TRUE(painting->LoadedBackground());
}

// Only the training grounds among the kingdom's buildings are upgraded here; they are paid in diamonds, asked first.
TEST_F(UpgradeMineDialogTest, TheTrainingGroundsAreUpgradedForDiamondsAfterAQuestion) {
  // Allowed beforehand, because the load on the next line reports this message.
  driver.Allow("Unsupported Kingdom Structure. Castle is not upgradeable.");
  dialog->LoadWithKingdomStructure(KingdomStructureType::Castle, false);
  Run();
  EXPECT_FALSE(dialog->Object().IsActive()) << "nothing is shown for the castle";

  auto& levels = project.Resolve<IKingdomStructureUpgradeManager>();
  levels.GetKingdomStructureLevel(KingdomStructureType::TrainingGrounds);  // the first look stores a level
  std::vector<int32_t> raisedTo;
  levels.onKingdomStructureUpgraded.Add(this, [&](KingdomStructureType, int32_t level) { raisedTo.push_back(level); });
  Me().AddDiamonds(1000);
  dialog->LoadWithKingdomStructure(KingdomStructureType::TrainingGrounds, false);
  Run();
  Show("upgrade_training");
  EXPECT_TRUE(driver.Sees("\"Training Slots\""));
  // Read before the upgrade, while the dialog still stands at the old level. The test's own
  // TrainingGrounds is not bound here, so no fixed price is assumed.
  const int32_t cost = dialog->UpgradeCost();
  const int64_t diamonds = Me().Diamonds();
  // The handler only puts the question; the level is raised and paid for by the tap on Ok below.
  dialog->OnUpgradeClickedHandler();
  Run();
  EXPECT_EQ(Me().Diamonds(), diamonds) << "nothing is spent before the player agrees";
  driver.Tap("\"Ok\"");
  Run();
  EXPECT_THAT(raisedTo, testing::SizeIs(1)) << "one level up";
  EXPECT_EQ(Me().Diamonds(), diamonds - cost);
}

// Short of diamonds, the player is offered them; once bought, accepting pays the level once, in that dialog.
TEST_F(UpgradeMineDialogTest, DiamondsBoughtForAnUpgradePayForItOnce) {
  TrainingGrounds grounds;
  // Bound before the dialog is loaded, so that the price is the known 50.
  project.BindReference<ITrainingGroundsController>(grounds);
  auto& levels = project.Resolve<IKingdomStructureUpgradeManager>();
  levels.GetKingdomStructureLevel(KingdomStructureType::TrainingGrounds);
  std::vector<int32_t> raisedTo;
  levels.onKingdomStructureUpgraded.Add(this, [&](KingdomStructureType, int32_t level) { raisedTo.push_back(level); });
  // Spends the whole balance, so that agreeing to the price of 50 must lead to the offer of
  // diamonds.
  Me().SpendDiamonds(static_cast<int32_t>(Me().Diamonds()), "test");

  dialog->LoadWithKingdomStructure(KingdomStructureType::TrainingGrounds, false);
  Run();
  EXPECT_TRUE(driver.Sees("\"+6\"")) << "the training speed at the next level";
  dialog->OnUpgradeClickedHandler();
  driver.Tap("\"Ok\"");
  driver.Wait("\"My lord, we need more diamonds to upgrade the Training Grounds\"");
  EXPECT_TRUE(raisedTo.empty());

  // Stands for the purchase: 80 - 50 leaves 30. The button then completes the upgrade without a
  // second question.
  Me().AddDiamonds(80);
  driver.Tap("DiamondsButton");
  Run();
  EXPECT_EQ(Me().Diamonds(), 30) << "charged once";
  EXPECT_THAT(raisedTo, testing::SizeIs(1));
}

}  // namespace
}  // namespace velmora
