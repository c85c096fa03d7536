#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game_setup.h"
#include "core/build_paths.h"
#include "engine/driver/driver.h"
#include "support/served_values.h"

namespace velmora {
namespace {

// The game as a player finds it, with some of the values that the server hands out changed.
void Play(const std::string& script, int64_t seed = 1, nlohmann::json remoteValues = nlohmann::json::object()) {
  const auto install = [remoteValues](Container& container) {
    InstallApplication(container);
    if (!remoteValues.empty()) ServeRemoteValues(container, remoteValues);
  };
  engine::Driver driver({.install = install, .start = StartGame, .seed = seed});
  std::ostringstream output;
  try {
    driver.RunScriptFile(BuildPaths::SourceDir() / "tests/journeys" / script, output);
  } catch (const engine::DriverFailure& failure) {
    FAIL() << failure.what() << '\n' << output.str() << '\n' << driver.Look();
  }
}

TEST(Journeys, ANewPlayerChoosesAHeroAndComesBackHomeAfterARestart) { Play("new_game.drive"); }

TEST(Journeys, ANewPlayerPlaysTheFrostLordsNightBeforeChoosingAHero) {
  Play("intro_night.drive", 1, {{"startWithIntroStage", true}});
}

TEST(Journeys, ANewPlayerReadsTheFirstStageChangesDifficultyOpensTheWorldMapAndSetsOut) { Play("episode_map.drive"); }

TEST(Journeys, ANewPlayerWinsTheFirstStageByTapsAndComesHomeWithItsStars) { Play("first_stage.drive"); }

TEST(Journeys, ANewPlayerCanDeleteTheirDataAndStartANewAdventureAfterTheFarewell) { Play("delete_account.drive"); }

TEST(Journeys, AMonkeyLooseFromANewGameMeetsNoErrorAndNoDeadEnd) { Play("monkey.drive", 7); }

}  // namespace
}  // namespace velmora
