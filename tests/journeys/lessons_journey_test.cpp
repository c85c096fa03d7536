#include <gmock/gmock.h>

#include <sstream>
#include <vector>

#include "app/game_setup.h"
#include "core/build_paths.h"
#include "engine/driver/driver.h"
#include "game/tutorials/tutorial_type.h"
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

// The Frost Lord's night follows both of its lessons in its own journey; here they are skipped.
TEST(BattleLessons, TheFrostLordsNightWithItsLessonsSkippedIsPlayedByTheOrdersAlone) {
  Play("intro_night_lessons_skipped.drive");
}

}  // namespace
}  // namespace velmora
