#include <gmock/gmock.h>

#include <sstream>
#include <vector>

#include "app/game_setup.h"
#include "core/build_paths.h"
#include "core/random/game_random.h"
#include "engine/driver/driver.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/battle.h"
#include "game/battle/battle_info.h"
#include "game/battle/board/battle_hex.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/battle/records/battle_data.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/tutorials/tutorial_service.h"
#include "game/tutorials/tutorial_type.h"
#include "journeys/battle_journey.h"
#include "journeys/journey_driver.h"
#include "journeys/saved_game.h"
#include "support/served_values.h"

namespace velmora {
namespace {

// A script of tests/journeys, which meets a lesson at its moment: from a new game, or from a save under saves/ with
// the lesson forgotten.
void Play(const std::string& script, const std::string& save = {}, const std::vector<TutorialType>& forget = {}) {
  engine::DriverOptions options{.install = InstallApplication, .start = StartGame, .seed = 1};
  if (script.starts_with("intro_night")) {
    // The game that begins with the Frost Lord's night.
    options.install = [](Container& container) {
      InstallApplication(container);
      ServeRemoteValues(container, {{"startWithIntroStage", true}});
    };
  }
  if (!save.empty()) {
    options.save = ForgettingLessons(ReadSavedGame(save), forget);
    options.now = HourAfterSaving(*options.save);
  }
  engine::Driver driver(std::move(options));
  std::ostringstream output;
  try {
    driver.RunScriptFile(BuildPaths::SourceDir() / "tests/journeys" / script, output);
  } catch (const engine::DriverFailure& failure) {
    FAIL() << failure.what() << '\n' << output.str() << '\n' << driver.Look();
  }
}

// Each time the party walks on to a stage of the prologue, the advisor points at it. The lessons followed here are
// skipped in the longer journeys, and the other way round; each is then over for good, after a restart too.
TEST(EpisodeMapLessons, TheSquiresStageLessonSkippedNeverComesBack) { Play("squires_stage_lesson_skipped.drive"); }

TEST(EpisodeMapLessons, TheWatchtowerLessonFollowedOpensItsStageAndIsOver) { Play("watchtower_lesson.drive"); }

TEST(EpisodeMapLessons, TheForgottenMineLessonFollowedOpensItsStageAndIsOver) { Play("forgotten_mine_lesson.drive"); }

TEST(EpisodeMapLessons, TheGarricksTracksLessonFollowedOpensItsStageAndIsOver) { Play("garricks_tracks_lesson.drive"); }

// The lessons of the board come in the battles of the prologue's stages. The squire's stage and the old watchtower skip
// the lessons of the first shot and of the thickets; here they are followed, and the next orders
// meet no mask.
TEST(BattleLessons, TheFirstShotLessonFollowedGivesTheOrderAndIsOver) { Play("ranged_battle_lesson.drive"); }

TEST(BattleLessons, TheThicketsLessonFollowedSendsTheHeroInAndTheNextOrdersAreFree) {
  Play("battle_trees_lesson.drive");
}

// The first quick battle comes in the forgotten mine, where it is skipped; here it is followed.
TEST(ExploreLessons, TheQuickBattleLessonFollowedFightsTheBattleAtOnceAndIsOver) { Play("quick_battle_lesson.drive"); }

// A stage won before, played again after the first episode, is the first that the party may explore by itself.
TEST(ExploreLessons, TheAutoButtonLessonFollowedSetsThePartyOffAlone) {
  Play("auto_explore_lesson.drive", "mid_story.json", {TutorialType::AutoExplore});
}

TEST(ExploreLessons, TheAutoButtonLessonSkippedLeavesThePartyWaitingForTaps) {
  Play("auto_explore_lesson_skipped.drive", "mid_story.json", {TutorialType::AutoExplore});
}

// The way on after the prologue, met by a player fresh from it on the Vale's map.
TEST(EpisodeMapLessons, TheNextEpisodeLessonFollowedLeadsToTheHauntedWoodsAndIsOver) {
  Play("next_episode_lesson.drive", "castle_ready.json", {TutorialType::NextEpisode});
}

TEST(EpisodeMapLessons, TheNextEpisodeLessonSkippedLeavesTheButtonToThePlayer) {
  Play("next_episode_lesson_skipped.drive", "castle_ready.json", {TutorialType::NextEpisode});
}

// The Haunted Woods' map, on which the game reopens, has no way on: the lesson cut short by the restart does not wait
// there unseen, holding back every other lesson and offer of the map, but comes again on the Vale's.
TEST(EpisodeMapLessons, TheNextEpisodeLessonCutShortByARestartLeavesTheHauntedWoodsFreeAndComesBackOnTheVale) {
  const std::string save = ForgettingLessons(ReadSavedGame("castle_ready.json"), {TutorialType::NextEpisode});
  engine::Driver driver(
      {.install = InstallApplication, .start = StartGame, .save = save, .seed = 1, .now = HourAfterSaving(save)});
  std::ostringstream output;
  try {
    driver.RunScriptFile(BuildPaths::SourceDir() / "tests/journeys/next_episode_lesson_restarted.drive", output);
    EXPECT_FALSE(driver.GetContainer().Resolve<TutorialService>().IsTutorialPlaying());
    EXPECT_FALSE(driver.GetContainer().Resolve<TutorialService>().TutorialWasPlayed(TutorialType::NextEpisode));
    driver.RunScriptFile(BuildPaths::SourceDir() / "tests/journeys/next_episode_lesson_resumed.drive", output);
  } catch (const engine::DriverFailure& failure) {
    FAIL() << failure.what() << '\n' << output.str() << '\n' << driver.Look();
  }
  EXPECT_TRUE(driver.GetContainer().Resolve<TutorialService>().TutorialWasPlayed(TutorialType::NextEpisode));
}

// The Frost Lord's night follows both of its lessons in its own journey; here they are skipped.
TEST(BattleLessons, TheFrostLordsNightWithItsLessonsSkippedIsPlayedByTheOrdersAlone) {
  Play("intro_night_lessons_skipped.drive");
}

// The towers of a board come at random, so the tower's lesson is met on the stored board of the narrow pass, whose
// two towers stand in the heroes' way, by a player well into the story who has not had it yet.
class TowerLesson : public BattleJourney {
 protected:
  TowerLesson() : BattleJourney(LateGameForgettingTowers()) {}
  void SetUp() override { Script("include back_in_the_kingdom.drive\n"); }

  static engine::DriverOptions LateGameForgettingTowers() {
    const std::string save = ForgettingLessons(ReadSavedGame("late_game.json"), {TutorialType::BattleTowers});
    return {.install = InstallApplication, .start = StartGame, .save = save, .now = HourAfterSaving(save)};
  }

  void FightOnTheNarrowPass() {
    const auto army = [](int32_t kind, int32_t level) {
      const std::vector<int32_t> kinds = {kind, kind};
      const auto records = AutoBattleSystem::GenerateArmyCharacterData(kinds, level, 1, 0);
      for (const auto& record : records) record->serialId = record->positionIndex + 1;
      return MakeRef<Player>(records, false);
    };
    // Rowan, who walks up to his foes.
    const auto info = MakeRef<BattleInfo>(army(278, 30), army(278, 1), nullptr, BattleScenery::Ice);
    info->data = DataLoader::LoadBattleMaps().Find(NARROW_PASS);
    GameRandom::Seed(1);
    auto& orchestrator = driver.GetContainer().Resolve<IBattleOrchestrator>();
    orchestrator.PlayerPotentialBattle(info);
    orchestrator.StartBattle(true);
    Script("wait BattleScene/hud 20\n");
  }

  static constexpr int32_t NARROW_PASS = 4;
  static constexpr char TOWER_LESSON[] =
      "\"A tower stands on the field, my lord. From its top a hero shoots further, and over every head.\"";
};

TEST_F(TowerLesson, AHeroWhoCanClimbATowerIsShownItAndClimbsItByTheTapThroughTheMask) {
  FightOnTheNarrowPass();
  // The board's explanation of a status comes first, and the lesson after it.
  ASSERT_TRUE(ReadingUntil(TOWER_LESSON));
  Script("include lessons/BattleTowers.drive\nrun 2\n");
  const bool onATower = std::ranges::any_of(Living(true), [](const Ref<Character>& hero) {
    return hero->mapPosition && hero->mapPosition->Type() == TileType::Tower;
  });
  EXPECT_TRUE(onATower);
  // The next orders are the player's own.
  ASSERT_TRUE(UntilOurTurn());
  EXPECT_FALSE(driver.Sees("MaskScene/inputMask"));
}

// A restart leaves the battle before the lesson's step is done: it is not recorded, and the next time a hero can climb
// a tower it plays again from its first word.
TEST_F(TowerLesson, CutShortByARestartItIsNotPassedAndComesBackAtTheNextTowerFromItsStart) {
  FightOnTheNarrowPass();
  ASSERT_TRUE(ReadingUntil(TOWER_LESSON));
  // The game was left in mid-battle, whose party retreated, and the advisor says so first.
  Script(
      "restart\nwait KingdomScene/kingdomCanvas 20\nwait \"My lord, the game was closed in the middle of a battle*\"\n"
      "tap \"Ok\"\ninclude offer_of_the_session.drive\nrun 3\n");
  EXPECT_FALSE(driver.Sees("MaskScene/inputMask"));
  EXPECT_FALSE(driver.GetContainer().Resolve<TutorialService>().TutorialWasPlayed(TutorialType::BattleTowers));
  FightOnTheNarrowPass();
  ASSERT_TRUE(ReadingUntil(TOWER_LESSON));
  Script("include lessons/BattleTowers.drive\nrun 2\n");
  EXPECT_TRUE(driver.GetContainer().Resolve<TutorialService>().TutorialWasPlayed(TutorialType::BattleTowers));
}

TEST_F(TowerLesson, SkippedItLeavesTheOrdersToThePlayer) {
  FightOnTheNarrowPass();
  ASSERT_TRUE(ReadingUntil(TOWER_LESSON));
  Script("include lessons/BattleTowers_skipped.drive\n");
  ASSERT_TRUE(UntilOurTurn());
  Script("tap \"DEFEND\"\n");
  ASSERT_TRUE(UntilOurTurn());
  EXPECT_FALSE(driver.Sees("MaskScene/inputMask"));
}

// A player who shoots at once, as soon as the hero's turn has come, gives the order before the lesson of the first shot
// has shown: the shot is the player's own, the lesson is let go unrecorded, and it comes at the next shot.
class FirstShotLesson : public BattleJourney {};

TEST_F(FirstShotLesson, AShotTappedBeforeItShowsIsThePlayersOwnAndTheLessonComesAtTheNextShot) {
  Script("include to_the_bridge.drive\nwait \"DEFEND\"\ntap Tile_2_6\n");
  ASSERT_TRUE(UntilOurTurn());
  const Ref<Character> foe = Living(false).front();
  const int32_t health = foe->CurrHealth();
  driver.Tap(TileOf(*foe->mapPosition));
  ASSERT_TRUE(UntilOurTurn());
  EXPECT_LT(foe->CurrHealth(), health);
  auto& tutorials = driver.GetContainer().Resolve<TutorialService>();
  EXPECT_FALSE(tutorials.TutorialWasPlayed(TutorialType::RangedBattle));
  Script("include lessons/RangedBattle.drive\n");
  EXPECT_TRUE(tutorials.TutorialWasPlayed(TutorialType::RangedBattle));
}

}  // namespace
}  // namespace velmora
