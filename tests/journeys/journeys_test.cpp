#include <gmock/gmock.h>

#include <sstream>

#include "app/game_setup.h"
#include "core/build_paths.h"
#include "engine/driver/driver.h"

namespace velmora {
namespace {

void Play(const std::string& script, int64_t seed = 1) {
  engine::Driver driver({.install = InstallApplication, .start = StartGame, .seed = seed});
  std::ostringstream output;
  try {
    driver.RunScriptFile(BuildPaths::SourceDir() / "tests/journeys" / script, output);
  } catch (const engine::DriverFailure& failure) {
    FAIL() << failure.what() << '\n' << output.str() << '\n' << driver.Look();
  }
}

TEST(Journeys, ANewPlayerChoosesAHeroAndComesBackHomeAfterARestart) { Play("new_game.drive"); }

TEST(Journeys, ANewPlayerReadsTheFirstStageChangesDifficultyOpensTheWorldMapAndSetsOut) { Play("episode_map.drive"); }

TEST(Journeys, ANewPlayerWinsTheFirstStageByTapsAndComesHomeWithItsStars) { Play("first_stage.drive"); }

TEST(Journeys, ANewPlayerCanDeleteTheirDataAndStartANewAdventureAfterTheFarewell) { Play("delete_account.drive"); }

TEST(Journeys, AMonkeyLooseFromANewGameMeetsNoErrorAndNoDeadEnd) { Play("monkey.drive", 7); }

}  // namespace
}  // namespace velmora
