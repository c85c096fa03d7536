/*
 * Starts the clock of the program's tests at the journeys' morning, then checks that a driver
 * given no time begins there.
 */
#include <gmock/gmock.h>

#include "app/game_setup.h"
#include "core/time/date_time.h"
#include "engine/driver/driver.h"
#include "journeys/journey_driver.h"
#include "support/test_clock.h"

namespace velmora {
namespace {

// The comma operator makes the call part of an initializer, so no test has to make it.
const bool JOURNEYS_CLOCK_SET = (StartEveryTestAt(JourneysMorning()), true);

TEST(JourneysClock, ANewGameWithNoTimeOfItsOwnBeginsOnTheJourneysMorningWhateverTheMachinesClockSays) {
  ASSERT_TRUE(JOURNEYS_CLOCK_SET);
  engine::Driver driver({.install = InstallApplication, .start = StartGame});
  driver.Run(1);
  const TimeSpan since = DateTime::Now() - JourneysMorning();
  // Start-up may move the clock on, so up to a minute passes.
  EXPECT_GE(since, TimeSpan());
  EXPECT_LT(since, TimeSpan::FromMinutes(1)) << DateTime::Now().ToString();
}

}  // namespace
}  // namespace velmora
