#include <fstream>
#include <sstream>

#include "core/build_paths.h"
#include "journeys/saved_game.h"
#include "journeys/stage_journey.h"

namespace velmora {
namespace {

// A player well into the story, back in the kingdom where they hold the forest's gold mine.
class MineJourney : public StageJourney {
 protected:
  MineJourney() : StageJourney(FromTheLateGame()) {}

  static engine::DriverOptions FromTheLateGame() {
    const std::string save = ReadSavedGame("late_game.json");
    return {.install = InstallApplication, .start = StartGame, .save = save, .now = HourAfterSaving(save)};
  }
};

TEST_F(MineJourney, AHeldMineIsFoundAtWorkCollectedAndRaisedForGold) {
  // Read as a file, so that the scripts it includes are found beside it.
  std::ostringstream output;
  try {
    driver.RunScriptFile(BuildPaths::SourceDir() / "tests/journeys/mine_capture.drive", output);
  } catch (const engine::DriverFailure& failure) {
    FAIL() << failure.what() << '\n' << output.str() << '\n' << driver.Look();
  }
}

}  // namespace
}  // namespace velmora
