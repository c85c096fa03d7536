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
  std::ifstream file(BuildPaths::SourceDir() / "tests/journeys/mine_capture.drive");
  ASSERT_TRUE(file);
  std::ostringstream script;
  script << file.rdbuf();
  Script(script.str());
}

}  // namespace
}  // namespace velmora
