#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "core/time/date_time.h"
#include "engine/driver/driver.h"
#include "journeys/saved_game.h"
#include "support/engine_test.h"

namespace velmora {
namespace {

constexpr char CLOCK_TURNED_BACK[] = "We stopped blocking player from playing";

DateTime SavedAt(const std::string& record) {
  const auto lastSave = nlohmann::json::parse(record).at("playerData").at("lastSaveTime").get<int64_t>();
  return DateTime::FromUnixMilliseconds(lastSave).ToLocalTime();
}

// What the game logged as the player went on with the save at that time: from the title's "Continue" to the top bar of
// the place where the save left them.
std::string OpenedAt(const std::string& record, DateTime now) {
  engine::Driver driver({.install = InstallApplication, .start = StartGame, .save = record, .now = now});
  try {
    driver.Tap("\"Continue\"");
    driver.Wait("WorldEnergy/pill");
  } catch (const engine::DriverFailure& failure) {
    return failure.what();
  }
  return TakeErrors(driver);
}

class WrittenSavesClock : public testing::TestWithParam<std::string> {};

// A written save is a returning player's: the game that opens it on the day the tests run finds it in the past, and no
// clock turned back, whichever save it is.
TEST_P(WrittenSavesClock, ASaveOpenedByTodaysClockIsFromThePast) {
  const std::string record = ReadSavedGame(GetParam());
  EXPECT_LT(SavedAt(record), DateTime::Now()) << "write the save again from an earlier evening";
  EXPECT_THAT(OpenedAt(record, DateTime::Now()), testing::Not(testing::HasSubstr(CLOCK_TURNED_BACK)));
}

INSTANTIATE_TEST_SUITE_P(Saves, WrittenSavesClock, testing::ValuesIn(WrittenSaves()),
                         [](const testing::TestParamInfo<std::string>& info) { return SaveTestName(info.param); });

// The same save opened by a clock five hours before it was written: the game reports the clock turned back.
TEST(WrittenSaveAheadOfTheClock, IsReportedAsTheClockTurnedBack) {
  const std::string record = ReadSavedGame("castle_ready.json");
  EXPECT_THAT(OpenedAt(record, SavedAt(record) - TimeSpan::FromHours(5)), testing::HasSubstr(CLOCK_TURNED_BACK));
}

}  // namespace
}  // namespace velmora
