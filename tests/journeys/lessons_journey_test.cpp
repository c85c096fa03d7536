#include <gmock/gmock.h>

#include <sstream>

#include "app/game_setup.h"
#include "core/build_paths.h"
#include "engine/driver/driver.h"

namespace velmora {
namespace {

// A new game played by a script of tests/journeys, which meets a lesson at its moment.
void PlayFromANewGame(const std::string& script) {
  engine::Driver driver({.install = InstallApplication, .start = StartGame, .seed = 1});
  std::ostringstream output;
  try {
    driver.RunScriptFile(BuildPaths::SourceDir() / "tests/journeys" / script, output);
  } catch (const engine::DriverFailure& failure) {
    FAIL() << failure.what() << '\n' << output.str() << '\n' << driver.Look();
  }
}

// Each time the party walks on to a stage of the prologue, the advisor points at it. The lessons followed here are
// skipped in the longer journeys, and the other way round; each is then over for good, after a restart too.
TEST(EpisodeMapLessons, TheSquiresStageLessonSkippedNeverComesBack) {
  PlayFromANewGame("squires_stage_lesson_skipped.drive");
}

TEST(EpisodeMapLessons, TheWatchtowerLessonFollowedOpensItsStageAndIsOver) {
  PlayFromANewGame("watchtower_lesson.drive");
}

TEST(EpisodeMapLessons, TheForgottenMineLessonFollowedOpensItsStageAndIsOver) {
  PlayFromANewGame("forgotten_mine_lesson.drive");
}

TEST(EpisodeMapLessons, TheGarricksTracksLessonFollowedOpensItsStageAndIsOver) {
  PlayFromANewGame("garricks_tracks_lesson.drive");
}

// The lessons of the board come in the battles of the prologue's stages. The squire's stage follows the lesson of the
// first shot, and the old watchtower skips that of the thickets; here it is the other way round, and the next orders
// meet no mask.
TEST(BattleLessons, TheFirstShotLessonSkippedLeavesTheOrdersToThePlayerAndIsOver) {
  PlayFromANewGame("ranged_battle_lesson_skipped.drive");
}

TEST(BattleLessons, TheThicketsLessonFollowedSendsTheHeroInAndTheNextOrdersAreFree) {
  PlayFromANewGame("battle_trees_lesson.drive");
}

}  // namespace
}  // namespace velmora
