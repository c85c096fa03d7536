#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/di/container.h"
#include "engine/driver/driver.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "journeys/journey_driver.h"
#include "journeys/late_game_driver.h"
#include "journeys/saved_game.h"
#include "screens/home/calendar/daily_calendar_ui_controller.h"
#include "screens/ui/stack/i_screens_stack_manager.h"

namespace velmora {
namespace {

// Every written save but those whose player meets a lesson in the kingdom first: after Bombs Away the ascension altar's
// lesson comes before any greeting, and the road's journeys follow it there.
std::vector<std::string> SavesGreetedInTheKingdom() {
  std::vector<std::string> saves = WrittenSaves();
  std::erase_if(saves, [](const std::string& save) { return save.starts_with("road_bombs_away"); });
  return saves;
}

class KingdomGreetings : public testing::TestWithParam<std::string> {};

// The kingdom puts a returning player's greetings up one at a time, in its own order and each only when it is due:
// the castle at its top has no gift left in its calendars, and the early saves announce no season. The one way back
// into the kingdom meets each as it shows, whichever save it is, and leaves the kingdom clear with no gift to collect.
TEST_P(KingdomGreetings, TheWayBackMeetsEachGreetingOfTheSaveAndLeavesTheKingdomClear) {
  engine::Driver driver(FromSaveRecord(ReadSavedGame(GetParam())));
  PlayScript(driver, BACK_IN_THE_KINGDOM);
  driver.Run(5);
  Container& kingdom = driver.GetEngine().Scenes().Find("KingdomScene")->GetContainer();
  EXPECT_TRUE(kingdom.Resolve<IScreensStackManager>().IsEmpty()) << driver.Look();
  EXPECT_FALSE(kingdom.Resolve<IDailyCalendarUIController>().HasAnItemToCollect());
}

INSTANTIATE_TEST_SUITE_P(Saves, KingdomGreetings, testing::ValuesIn(SavesGreetedInTheKingdom()),
                         [](const testing::TestParamInfo<std::string>& info) { return SaveTestName(info.param); });

}  // namespace
}  // namespace velmora
