#include <gmock/gmock.h>

#include "app/game_setup.h"
#include "core/time/date_time.h"
#include "engine/driver/driver.h"
#include "support/test_clock.h"

namespace velmora {
namespace {

// The morning that a journey begins on when it names no time of its own. The game's rules keep the hours of the
// week: the festivals' and the fairs' starts and their announcements a day ahead draw on the dice and give a new game
// other treasure, so a journey on the machine's clock would hold only at some hours.
const DateTime JOURNEYS_MORNING = *DateTime::Parse("2026-12-31T09:00");

const bool JOURNEYS_CLOCK_SET = (StartEveryTestAt(JOURNEYS_MORNING), true);

TEST(JourneysClock, ANewGameWithNoTimeOfItsOwnBeginsOnTheJourneysMorningWhateverTheMachinesClockSays) {
  ASSERT_TRUE(JOURNEYS_CLOCK_SET);
  engine::Driver driver({.install = InstallApplication, .start = StartGame});
  driver.Run(1);
  const TimeSpan since = DateTime::Now() - JOURNEYS_MORNING;
  EXPECT_GE(since, TimeSpan());
  EXPECT_LT(since, TimeSpan::FromMinutes(1)) << DateTime::Now().ToString();
}

}  // namespace
}  // namespace velmora
