/*
 * Checks the castle's progress: the missions for its next level, the paid upgrade, and the
 * features and building levels that it opens. The fixture writes a small configuration with castle
 * levels 2 and 3 and a few stage milestones, then starts a new game. Tests act through the player,
 * the quest log and the managers from the container, and read the results back from missions and
 * unlock conditions. Missions look at the current player whenever they are asked, so one mission
 * object can be checked before and after a change.
 */
#include "progress_test.h"

#include "game/arena/arena_types.h"
#include "game/data/stages/saga_difficulties_config_object.h"
#include "game/events/trials/ravezezo_definition_provider.h"
#include "game/player/player.h"
#include "game/progress/kingdom/castle_upgrade.h"
#include "game/progress/kingdom/i_kingdom_structure_upgrade_manager.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/kingdom/kingdom_level_mission.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/save/places/player_random_area_progress.h"
#include "support/fakes/fake_services.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Kind = KingdomLevelMissionType;

class KingdomTest : public ProgressTest {
 protected:
  // The configuration is written in the constructor, which runs before SetUp starts the game.
  KingdomTest() {
    CastleLevel(2).missions = {{.missionType = Kind::CompleteSpecificStage, .stageInfo = {0, 2}},
                               {.missionType = Kind::SacrificeHeroes, .counter = 2}};
    CastleLevel(3).missions = {{.missionType = Kind::SacrificeHeroes, .counter = 1},
                               {.missionType = Kind::CommandHeroes, .counter = 1}};
    // This feature also has stage 0-1 as a milestone below. The tests rely on the castle level
    // taking the place of that stage.
    CastleLevel(2).unlockFeatures = {{UnlockItemType::DedOvoArena}};
    CastleLevel(2).buildingUpgradeLevels = {{BuildingType::Mine, 5}};
    CastleLevel(3).buildingUpgradeLevels = {{BuildingType::Mine, 7}};

    Milestones().dedOvoArenaUnlockStageId = "0-1";
    Milestones().ravezezoUnlockStageId = "0-1";
    Milestones().rankUpAltarUnlockStageId = "0-1";
    // The position in this list belongs to an arena: ForestArena reads index 1, which is stage
    // 0-1, and Oasis reads index 3.
    Milestones().tournamentUnlockStageIds = {"0-2", "0-1", "", "", ""};
    Milestones().sagaDifficultyUnlockStageId = "0-2";
  }

  void SetUp() override {
    ProgressTest::SetUp();
    Session().StartNewGame();
  }

  IPlayerKingdomLevelManager& Castle() { return Get<IPlayerKingdomLevelManager>(); }
  IUnlockConditionsManager& Unlocks() { return Get<IUnlockConditionsManager>(); }
  static Ref<IKingdomLevelMission> Make(const KingdomMissionDto& dto) { return KingdomLevelMission::Create(dto, 2); }
};

TEST_F(KingdomTest, MissionsCountSinceTheLastUpgradeAndAreReportedOnce) {
  const KingdomLevelMissions missions = Castle().GetMissionsForLevel(Castle().NextKingdomLevel());
  EXPECT_EQ(missions[0]->GetDescription(), "Complete stage 0-2");
  // Completing a stage is a yes or no matter, so there is no count to show.
  EXPECT_EQ(missions[0]->GetProgressString(), "");
  Complete("0-1");
  EXPECT_FALSE(missions[0]->IsCompleted());
  Complete("0-2");
  // One sacrifice more than the mission needs. The text must stop at 2/2, and the mission must not
  // be reported a second time.
  for (int i = 0; i < 3; ++i) QuestLog().PlayerSacrificedCharacter();
  EXPECT_TRUE(missions[0]->IsCompleted());
  EXPECT_EQ(missions[1]->GetProgressString(), "2/2");
  EXPECT_EQ(Get<FakeAnalyticsManager>().Count("ReportKingdomLevelMissionComplete"), 2);

  Castle().UpgradeCastle();
  EXPECT_EQ(Get<IKingdomStructureUpgradeManager>().GetKingdomStructureLevel(KingdomStructureType::Castle), 2);
  // The three sacrifices came before the upgrade, so they count for nothing towards level 3.
  EXPECT_EQ(Castle().GetMissionsForLevel(3)[0]->GetProgressString(), "0/1");
  // A lifetime counter ignores upgrades and still sees all three sacrifices.
  EXPECT_TRUE(Make({.missionType = Kind::SacrificeHeroes, .counter = 3, .isLifetimeCounter = true})->IsCompleted());

  // The upgrade goes through although the missions for level 3 are not met. UpgradeCastle does not
  // check them, so a caller that wants them met must ask first.
  Castle().UpgradeCastle();
  EXPECT_TRUE(Castle().IsMaxKingdomLevel());
  // At the top level the next level remains 3 instead of pointing past the configuration.
  EXPECT_EQ(Castle().NextKingdomLevel(), 3);
}

TEST_F(KingdomTest, TheCastleIsRaisedForItsPriceAndNeverForLess) {
  Player& player = LocalPlayer();
  // Clears the starting gold, so that the exact sums below do not depend on it.
  player.SpendGold(static_cast<int32_t>(player.Gold()), "Test");
  player.AddGold(150);
  // With 150 gold and a price of 200 nothing may happen at all: no gold taken, no level gained.
  EXPECT_FALSE(CastleUpgrade::PayAndUpgrade(player, Castle(), 200));
  EXPECT_EQ(player.Gold(), 150);
  EXPECT_EQ(Castle().KingdomLevel(), 1);

  EXPECT_TRUE(CastleUpgrade::PayAndUpgrade(player, Castle(), 100));
  EXPECT_EQ(player.Gold(), 50);
  EXPECT_EQ(Castle().KingdomLevel(), 2);

  // A price of 0 is valid and still raises the castle.
  EXPECT_TRUE(CastleUpgrade::PayAndUpgrade(player, Castle(), 0));
  EXPECT_TRUE(Castle().IsMaxKingdomLevel());
  // The player could afford 10, but the castle is at its top level. The refusal must come before
  // the payment, or the gold would be gone for nothing.
  EXPECT_FALSE(CastleUpgrade::PayAndUpgrade(player, Castle(), 10));
  EXPECT_EQ(player.Gold(), 50);
  EXPECT_EQ(Castle().KingdomLevel(), 3);
}

TEST_F(KingdomTest, AMissionFollowsTheReplacedPlayer) {
  const Ref<IKingdomLevelMission> command = Castle().GetMissionsForLevel(3)[1];
  Recruit(SWORDSMAN);
  EXPECT_TRUE(command->IsCompleted());
  // The mission object is kept while the player behind it is replaced. Had it held on to the old
  // player, it would still see the recruited hero.
  Session().StartNewGame();
  EXPECT_FALSE(command->IsCompleted());
}

TEST_F(KingdomTest, AHigherRankMeetsALevelMissionAtAnyLevel) {
  const Ref<Character> low = Recruit(SWORDSMAN, 4, 1);
  Recruit(SWORDSMAN, 5, 1);
  Recruit(SWORDSMAN, low->MaxLevel(), 2);
  const auto mission = Make({.missionType = Kind::CommandHeroesAtLevel, .counter = 3, .heroLevel = 5, .heroRank = 1});
  // Level 4 at rank 1 falls short, level 5 at rank 1 counts, and so does the hero of rank 2, which
  // makes 2 of 3.
  EXPECT_EQ(mission->GetProgressString(), "2/3");
}

TEST_F(KingdomTest, ATrialMissionLooksAtItsOwnClassUnlessAnyWillDo) {
  const auto trial = MakeRef<RavezezoDefinition>();
  trial->id = "force";
  trial->tomeClass = TomeClass::Force;
  container.BindValue(RavezezoDefinitionProvider({trial}));
  // Trial levels are numbered from 0 here, while the mission counts from 1, so finishing level 0
  // meets a trialsLevel of 1.
  Progress().CompleteRavezezoLevel("force", 0);
  KingdomMissionDto dto{.missionType = Kind::CompleteTrialByLevel, .trialsLevel = 1, .trialType = TomeClass::Faith};
  // The finished trial belongs to Force and the mission asks for Faith, so it counts only once the
  // type no longer matters.
  EXPECT_FALSE(Make(dto)->IsCompleted());
  dto.isAnyType = true;
  EXPECT_TRUE(Make(dto)->IsCompleted());
}

TEST_F(KingdomTest, ACampaignMissionNeedsTheNextDifficultyUnlocked) {
  // The mission's description takes the name of the difficulty from this configuration.
  Get<SagaDifficultiesConfigObject>().ui[SagaDifficulty::Hard].displayName = "Hard";
  const auto area = LocalPlayer().Data().infiniteMapsProgress.emplace_back(MakeRef<PlayerRandomAreaProgress>());
  area->baseMapId = static_cast<int32_t>(CampaignType::Deadlands);
  KingdomMissionDto dto{.missionType = Kind::CompleteCampaignDifficulty, .difficulty = SagaDifficulty::Hard};

  // An unlocked difficulty of 1 means that Hard is open, not that it was finished. Finishing it
  // opens the next one, so 2 is the proof of completion.
  area->maxUnlockedDifficulty = 1;
  EXPECT_FALSE(Make(dto)->IsCompleted());
  area->maxUnlockedDifficulty = 2;
  EXPECT_TRUE(Make(dto)->IsCompleted());

  // The player has no area for this campaign, so the progress in the other one must not count.
  dto.campaignType = CampaignType::GoblinWatch;
  EXPECT_FALSE(Make(dto)->IsCompleted());
  EXPECT_EQ(Make(dto)->GetDescription(), "Complete Goblin Watch campaign at Hard difficulty");
}

// The "Go" of a campaign's difficulty leads into the one area that counts once it is open at that difficulty: to its
// campaigns while none was chosen there, to its map when the mission's was, and otherwise to the list of campaigns.
TEST_F(KingdomTest, ACampaignMissionsGoLeadsIntoItsAreaWhenItStandsReady) {
  using Screen = ICampaignDifficultyMission::Screen;
  const auto area = LocalPlayer().Data().infiniteMapsProgress.emplace_back(MakeRef<PlayerRandomAreaProgress>());
  area->baseMapId = static_cast<int32_t>(CampaignType::Deadlands);
  const KingdomMissionDto dto{.missionType = Kind::CompleteCampaignDifficulty,
                              .difficulty = SagaDifficulty::Hard,
                              .campaignType = CampaignType::Deadlands};
  struct Case {
    CampaignProgressState state;
    int32_t maxUnlocked;
    bool didSelect;
    int32_t selected;
    Screen screen;
  };
  // Hard has the value 1. The first two cases have it open, with nothing chosen or with Hard
  // chosen. The others fail in turn: another difficulty chosen, Hard not open yet, and the
  // campaign locked.
  for (const Case& c : {Case{CampaignProgressState::Available, 1, false, 0, Screen::AreaCampaigns},
                        Case{CampaignProgressState::Available, 2, true, 1, Screen::AreaTileMap},
                        Case{CampaignProgressState::Available, 1, true, 0, Screen::CampaignsList},
                        Case{CampaignProgressState::Available, 0, false, 0, Screen::CampaignsList},
                        Case{CampaignProgressState::Locked, 1, false, 0, Screen::CampaignsList}}) {
    SCOPED_TRACE(testing::Message() << c.maxUnlocked << " " << c.didSelect << " " << c.selected);
    area->campaignProgress->state = c.state;
    area->maxUnlockedDifficulty = c.maxUnlocked;
    area->campaignProgress->didSelectDifficulty = c.didSelect;
    area->campaignProgress->selectedDifficulty = c.selected;
    const auto mission = Make(dto);
    // The factory returns the general mission interface. Only a mission that can lead to a
    // campaign also has this second one, hence the cast and the check for null.
    const auto* campaign = dynamic_cast<const ICampaignDifficultyMission*>(mission.Get());
    ASSERT_TRUE(campaign);
    const ICampaignDifficultyMission::Goal goal = campaign->GoalToOpen();
    EXPECT_EQ(goal.screen, c.screen);
    // The area is checked only where the goal lies inside one, since the list of campaigns needs
    // none.
    if (c.screen != Screen::CampaignsList) EXPECT_EQ(goal.areaId, area->baseMapId);
  }
  // With two areas that count, there is no one area to go into.
  area->campaignProgress->didSelectDifficulty = false;
  // The loop left Hard open, so the area is again as in the first case and would lead inside on
  // its own. Only the second area changes the answer.
  area->campaignProgress->state = CampaignProgressState::Available;
  LocalPlayer().Data().infiniteMapsProgress.push_back(MakeRef<PlayerRandomAreaProgress>(*area));
  KingdomMissionDto any = dto;
  any.campaignType = CampaignType::Any;
  // The mission made here lives only until the end of this expression, so the screen has to be
  // read in place and the pointer must not be kept.
  EXPECT_EQ(dynamic_cast<const ICampaignDifficultyMission*>(Make(any).Get())->GoalToOpen().screen,
            Screen::CampaignsList);
}

TEST_F(KingdomTest, AStructureStoresNoMoreThanItsMaximum) {
  auto& structures = Get<IKingdomStructureUpgradeManager>();
  // The returned number is not the stored level: 4 comes back while 3, the maximum, is stored.
  EXPECT_EQ(structures.IncrementStructureLevel(KingdomStructureType::Castle, 4), 4);
  EXPECT_EQ(structures.GetKingdomStructureLevel(KingdomStructureType::Castle), 3);
}

TEST_F(KingdomTest, AnUnlevelledStructureIsReportedOnceWhenAskedItsLevel) {
  auto& structures = Get<IKingdomStructureUpgradeManager>();
  // The fixture defines no levels for the treasury, so it reads as level 0.
  EXPECT_EQ(structures.GetKingdomStructureLevel(KingdomStructureType::Treasury), 0);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Max level for {type} is not defined"});
  EXPECT_EQ(structures.GetKingdomStructureLevel(KingdomStructureType::Treasury), 0);
  // TakeErrors has emptied the list, so this shows that the second question reported nothing new.
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(KingdomTest, ACastleLevelReplacesAFeaturesStage) {
  Complete("0-1");
  EXPECT_TRUE(Unlocks().IsUnlocked(UnlockItemType::Ravezezo));
  // Stage 0-1 is complete and is a milestone of both features, but this one is listed under castle
  // level 2 and therefore waits for the upgrade.
  EXPECT_FALSE(Unlocks().IsUnlocked(UnlockItemType::DedOvoArena));
  Castle().UpgradeCastle();
  EXPECT_TRUE(Unlocks().IsUnlocked(UnlockItemType::DedOvoArena));
  // The fixture ties this feature to no castle level and to no stage, and it stays locked.
  EXPECT_FALSE(Unlocks().IsUnlocked(UnlockItemType::PillarsOfPower));

  Complete("0-2");
  EXPECT_TRUE(Unlocks().IsUnlocked(UnlockItemType::SagaDifficulty2));
  EXPECT_FALSE(Unlocks().IsUnlocked(UnlockItemType::SagaDifficulty3));
  EXPECT_FALSE(Unlocks().IsTournamentUnlocked(ArenaTypes::Oasis));
}

TEST_F(KingdomTest, TheCastleCapsBuildingUpgrades) {
  // Castle level 1 has no entry for mines in the fixture, which permits no upgrade at all, not
  // even from level 0.
  EXPECT_FALSE(Unlocks().IsBuildingUpgradeUnlocked(BuildingType::Mine, 0));
  Castle().UpgradeCastle();
  // The second argument is the building's current level and must lie below the cap. With a cap of
  // 5, level 4 may still be raised and level 5 may not.
  EXPECT_TRUE(Unlocks().IsBuildingUpgradeUnlocked(BuildingType::Mine, 4));
  EXPECT_FALSE(Unlocks().IsBuildingUpgradeUnlocked(BuildingType::Mine, 5));
  EXPECT_FALSE(Unlocks().IsBuildingUpgradeUnlocked(BuildingType::Expedition, 1));
  // Asked about castle level 9, beyond the highest configured one, the manager answers with the
  // cap of level 3.
  EXPECT_EQ(Castle().GetBuildingUpgradeLevel(BuildingType::Mine, 9), 7);
}

TEST_F(KingdomTest, ACompletionNamesWhatItOpened) {
  using enum UnlockItemType;
  // The popup names only some of the features that the stage opens. The full list is checked
  // further down, in a different order.
  EXPECT_THAT(Unlocks().GetFeatureUnlockedPopupType("0-1", SagaDifficulty::Normal), ElementsAre(Tournaments, Ravezezo));
  // The milestones belong to the Normal difficulty, so repeating the stage at Hard announces
  // nothing.
  EXPECT_THAT(Unlocks().GetFeatureUnlockedPopupType("0-1", SagaDifficulty::Hard), IsEmpty());
  EXPECT_THAT(Unlocks().UnlockedFeatureTypes("0-1", SagaDifficulty::Normal),
              ElementsAre(UnlockedFeature{DedOvoArena, ""}, UnlockedFeature{Ravezezo, ""},
                          UnlockedFeature{RankUpAltar, ""}, UnlockedFeature{Tournaments, "Forest Arena"}));
}

TEST_F(KingdomTest, LockedTextsSayWhatIsMissing) {
  using enum UnlockItemType;
  EXPECT_EQ(Unlocks().LockedFeatureTooltipText(Ravezezo, "Trials"),
            "<color=#FCC20CFF>Trials</color>\nCOMPLETE STAGE 0-1 TO UNLOCK");
  // Without a name the coloured first line is left out. The text names the castle level and not
  // the stage, since the castle level is what opens this feature.
  EXPECT_EQ(Unlocks().LockedFeatureTooltipText(DedOvoArena, ""), "UNLOCKS AT CASTLE LEVEL 2");
  // With neither a stage nor a castle level to name, the whole text is empty, even though a
  // feature name was passed.
  EXPECT_EQ(Unlocks().LockedFeatureTooltipText(PillarsOfPower, "Pillars"), "");
  EXPECT_EQ(Unlocks().KingdomStructureUnlockRequirementText(Ravezezo), "Stage 0-1");
}

TEST_F(KingdomTest, AnArenaPastTheListOfTournamentMilestonesIsReportedAndHasNone) {
  // Cuts the list to two entries, which leaves index 1 for ForestArena in range and index 3 for
  // Oasis outside it.
  Milestones().tournamentUnlockStageIds = {"0-2", "0-1"};
  LogCapture log;
  IGameProgressManager& progress = Get<IGameProgressManager>();
  EXPECT_EQ(progress.StageIdForTournamentUnlock(ArenaTypes::ForestArena), "0-1");
  // Checked between the two lookups, so that the report below can only come from the one that is
  // out of range.
  EXPECT_THAT(log.reports, IsEmpty());
  EXPECT_EQ(progress.StageIdForTournamentUnlock(ArenaTypes::Oasis), "");
  EXPECT_THAT(log.reports, ElementsAre("TryGetIndex<String> out of bounds for index 3"));
}

}  // namespace
}  // namespace velmora
