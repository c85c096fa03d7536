#include "journeys/late_game_driver.h"
#include "journeys/stage_journey.h"

namespace velmora {
namespace {

// A player well into the story, back in the kingdom where they hold the forest's gold mine.
class MineJourney : public StageJourney {
 protected:
  MineJourney() : StageJourney(LateGameDriverOptions()) {}
};

TEST_F(MineJourney, AHeldMineIsFoundAtWorkCollectedAndRaisedForGold) { Script("include mine_capture.drive\n"); }

}  // namespace
}  // namespace velmora
