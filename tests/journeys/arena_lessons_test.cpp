#include <gmock/gmock.h>

#include <sstream>

#include "core/build_paths.h"
#include "engine/driver/driver.h"
#include "journeys/late_game_driver.h"

namespace velmora {
namespace {

const std::filesystem::path JOURNEYS = BuildPaths::SourceDir() / "tests/journeys";

// The late player, who has not yet met these lessons of the arena of attack and defence.
void PlayForgetting(const std::vector<TutorialType>& lessons, const std::string& script) {
  engine::DriverOptions options = LateGameDriverOptions();
  options.save = ForgettingLessons(*options.save, lessons);
  engine::Driver driver(std::move(options));
  std::ostringstream output;
  try {
    driver.RunScriptFile(JOURNEYS / script, output);
  } catch (const engine::DriverFailure& failure) {
    FAIL() << failure.what() << '\n' << output.str() << '\n' << driver.Look();
  }
}

TEST(ArenaLessons, TheyLeadFromTheFirstOpeningToTheDefendersAndFromTheirDoneToTheAttackAndNeverComeBack) {
  PlayForgetting({TutorialType::DedOvoIntro, TutorialType::DedOvoIntro2}, "arena_lessons.drive");
}

TEST(ArenaLessons, SkippedTheyLeaveTheDefendersAndTheAttackToThePlayer) {
  PlayForgetting({TutorialType::DedOvoIntro, TutorialType::DedOvoIntro2}, "arena_lessons_skipped.drive");
}

// The second lesson points at the arena's own tabs: defenders chosen from the army at home start nothing.
TEST(ArenaLessons, DefendersChosenAtHomeWithoutTheArenaOpenStartNoLesson) {
  PlayForgetting({TutorialType::DedOvoIntro2}, "arena_defenders_at_home.drive");
}

}  // namespace
}  // namespace velmora
