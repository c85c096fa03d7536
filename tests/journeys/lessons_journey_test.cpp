#include <gmock/gmock.h>

#include <sstream>

#include "app/game_setup.h"
#include "core/build_paths.h"
#include "engine/driver/driver.h"
#include "journeys/saved_game.h"

namespace velmora {
namespace {

// A script of tests/journeys, which meets a lesson at its moment: from a new game, or from a save under saves/.
void Play(const std::string& script, const std::string& save = {}) {
  engine::DriverOptions options{.install = InstallApplication, .start = StartGame, .seed = 1};
  if (!save.empty()) {
    options.save = ReadSavedGame(save);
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

// The lessons of the board come in the battles of the prologue's stages. The squire's stage follows the lesson of the
// first shot, and the old watchtower skips that of the thickets; here it is the other way round, and the next orders
// meet no mask.
TEST(BattleLessons, TheFirstShotLessonSkippedLeavesTheOrdersToThePlayerAndIsOver) {
  Play("ranged_battle_lesson_skipped.drive");
}

TEST(BattleLessons, TheThicketsLessonFollowedSendsTheHeroInAndTheNextOrdersAreFree) {
  Play("battle_trees_lesson.drive");
}

// The first quick battle comes in the forgotten mine, where it is followed; here it is skipped.
TEST(ExploreLessons, TheQuickBattleLessonSkippedLeavesTheChoiceToThePlayerAndIsOver) {
  Play("quick_battle_lesson_skipped.drive");
}

// A stage won before, played again after the first episode, is the first that the party may explore by itself.
TEST(ExploreLessons, TheAutoButtonLessonFollowedSetsThePartyOffAlone) {
  Play("auto_explore_lesson.drive", "mid_story.json");
}

TEST(ExploreLessons, TheAutoButtonLessonSkippedLeavesThePartyWaitingForTaps) {
  Play("auto_explore_lesson_skipped.drive", "mid_story.json");
}

}  // namespace
}  // namespace velmora
