/*
 * Checks calendar arithmetic, timestamps, periodic timers, weekly windows, the scheduler and the
 * wording of durations against a clock set by hand. The fixture installs the core services in a
 * container and starts at noon on a fixed Saturday. Its tests move the clock and then ask, so the
 * results do not depend on the day of the run.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "core/install_core.h"
#include "core/time/event_scheduler.h"
#include "core/time/hourly_periodic_timer.h"
#include "core/time/manual_clock.h"
#include "core/time/time_formatter.h"
#include "core/time/timestamps.h"
#include "core/time/weekly_event.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class TimeTest : public testing::Test {
 protected:
  TimeTest() { InstallCore(container); }

  const DateTime saturday{2027, 3, 6};
  // Its starting value is read from saturday, which therefore has to be declared first.
  ManualClock clock{saturday.AddHours(12)};
  // Declared last, so it is destroyed first, while the clock that its services read still exists.
  Container container;
};

void UseZone(const char* zone) {
  setenv("TZ", zone, 1);
  // Changing the variable alone may not reach the C library's zone data; tzset makes it read TZ
  // again. The zone holds for the whole process, so a test that changes it must put it back.
  tzset();
}

TEST(DateTime, KnowsTheCalendar) {
  const DateTime leapDay(2028, 2, 29, 0, 5, 9);
  EXPECT_EQ(leapDay.ToString("dddd d MMM yyyy 'at' h:mm:ss tt"), "Tuesday 29 Feb 2028 at 12:05:09 AM");
  // 2029 has no 29 February, so the day is drawn back to the 28th.
  EXPECT_EQ(leapDay.AddMonths(12), DateTime(2029, 2, 28, 0, 5, 9));
  EXPECT_EQ(DateTime::Parse("2028-02-29T00:05:09"), leapDay);
  for (const char* bad : {"2027-02-29", "2027-03-01T25:00", "2027-03-01x", ""})
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  EXPECT_EQ(DateTime(1970, 1, 1).ToFileTime(), 116'444'736'000'000'000);
  EXPECT_EQ(DateTime::FromFileTime(leapDay.ToFileTime() + 1).Ticks(), leapDay.Ticks() + 1);
  // A moment beyond the calendar's range ends at its last value instead of overflowing.
  EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MAX), DateTime::MaxValue());
}

TEST(DateTime, CrossesDaylightSavingChanges) {
  // Summer time begins on the last Sunday of March at 2:00 and ends on the last Sunday of October
  // at 3:00, which in 2027 are the two days below.
  UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
  const ScopeGuard restore([] { UseZone("UTC"); });
  constexpr int64_t HOUR = 3'600'000;
  const DateTime spring(2027, 3, 28), autumn(2027, 10, 31);
  EXPECT_EQ(ToTimestamp(spring.AddDays(1)) - ToTimestamp(spring), 23 * HOUR);
  EXPECT_EQ(ToTimestamp(autumn.AddDays(1)) - ToTimestamp(autumn), 25 * HOUR);
  // 2:30 does not exist on this day, as the clock jumps from 2:00 to 3:00; it is read as 3:30.
  EXPECT_EQ(LocalTimeFromTimestamp(ToTimestamp(spring.AddHours(2.5))), spring.AddHours(3.5));
  // The hour from 2:00 to 3:00 comes twice on this day, so a local time has to keep which of the
  // two it means, or the way back would be an hour off.
  for (int64_t time = ToTimestamp(autumn); time < ToTimestamp(autumn) + 5 * HOUR; time += HOUR / 2) {
    EXPECT_EQ(ToTimestamp(LocalTimeFromTimestamp(time)), time);
  }
  EXPECT_EQ(StartOfWeek(spring.AddDays(3), DayOfWeek::Sunday), spring);
  EXPECT_EQ(GameDate::MinTimestamp(), -HOUR);
}

TEST_F(TimeTest, ComparesTimestampsWithNow) {
  const int64_t now = ToTimestamp(clock.Now());
  EXPECT_TRUE(IsInPast(0) && IsInPast(now - 1) && IsInFuture(now + 1) && IsInDefiniteFuture(now + 501, clock));
  // The present moment is neither past nor future, and the definite future begins only beyond 500
  // milliseconds.
  EXPECT_FALSE(IsInFuture(0) || IsInPast(now) || IsInFuture(now) || IsInDefiniteFuture(now + 500, clock));
  // Time left is cut, so 2500 milliseconds give 2, and it stops at 0. Time gone by is rounded, so
  // 3500 give 4.
  EXPECT_EQ(LocalSecondsUntilTimestamp(now + 2500), 2);
  EXPECT_EQ(LocalSecondsUntilTimestamp(now - 2500), 0);
  EXPECT_EQ(LocalSecondsSinceTimestamp(now - 3500), 4);
  EXPECT_EQ(ToRoundedTimestamp(clock.Now().AddMilliseconds(999)), now);
  EXPECT_EQ(LocalTicksFromTimestamp(638'000'000'000'000'000), 638'000'000'000'000'000);
}

TEST_F(TimeTest, CountsHourlyPeriods) {
  const auto& timer = container.Resolve<IHourlyPeriodicTimer>();
  // Periods of 8 hours counted from 4:00 change at 4:00, 12:00 and 20:00. At 43,170 seconds,
  // 11:59:30, there are 30 left, and on the boundary itself a whole new period.
  const auto secondsLeftAt = [&](double seconds, int period, int start) {
    clock.Set(saturday.AddSeconds(seconds));
    return timer.SecondsUntilNextPeriod(period, start);
  };
  EXPECT_EQ(secondsLeftAt(43'170, 8, 4), 30);
  EXPECT_EQ(secondsLeftAt(43'200, 8, 4), 28'800);
  EXPECT_EQ(secondsLeftAt(43'200.5, 8, 4), 28'799);
  const DateTime boundary = saturday.AddSeconds(43'200);
  clock.Set(boundary + TimeSpan::FromTicks(7));
  EXPECT_EQ(timer.SecondsUntilNextPeriod(8, 4), 28'799);
  // Both moments lie after the boundary, three and seven ticks past it, so no change of period
  // falls between them.
  EXPECT_FALSE(timer.HasPeriodPassedSince(boundary + TimeSpan::FromTicks(3), 8, 4));
  EXPECT_EQ(secondsLeftAt(9000, 8, 4), 5400);
  EXPECT_EQ(secondsLeftAt(9000, 24, 4), 5400);
  // The clock still stands at 2:30. A start exactly on the midnight boundary belongs to the
  // current period, one second earlier to the one before.
  EXPECT_FALSE(timer.HasPeriodPassedSince(saturday, 24, 0));
  EXPECT_TRUE(timer.HasPeriodPassedSince(saturday.AddSeconds(-1), 24, 0));
}

TEST_F(TimeTest, AWeeklyWindowBelongsToItsWeek) {
  const RepeatingWeeklyEvent event(saturday.AddDays(-21).AddHours(23), 120);
  clock.Set(saturday.AddHours(23.5));
  EXPECT_TRUE(event.IsActive());
  // Half past midnight on Sunday is in a new week, so the window opened on Saturday at 23:00 no
  // longer counts for this event. The copy moved back by seven days still covers it.
  clock.Set(saturday.AddHours(24.5));
  EXPECT_FALSE(event.IsActive());
  EXPECT_TRUE(event.ToWeeklyEventWithDayOffset(-7).IsActive());
}

TEST_F(TimeTest, TheSchedulerFiresEarliestFirstAndMayBeDestroyedByAnAction) {
  auto scheduler = container.ResolveRef<IEventScheduler>();
  std::vector<int> fired;
  // Once this action has destroyed the scheduler, the one for day 21 must not run, though the jump
  // of 30 days makes both due. The actions are added out of order, so the list 1, 2 also shows
  // that they are sorted by time.
  scheduler->Schedule({clock.Now().AddDays(20), [&] { scheduler = nullptr; }});
  scheduler->Schedule({clock.Now().AddDays(21), [&] { fired.push_back(3); }});
  scheduler->Schedule({clock.Now(), [&] { fired.push_back(2); }});
  scheduler->Schedule({saturday, [&] { fired.push_back(1); }});
  FrameLoop::Current().RunFrames(2);
  // Two actions are already due, yet neither scheduling them nor the first two frames runs them.
  EXPECT_TRUE(fired.empty());
  FrameLoop::Current().Step();
  clock.Advance(TimeSpan::FromDays(30));
  FrameLoop::Current().RunFor(1);
  EXPECT_THAT(fired, ElementsAre(1, 2));
  EXPECT_FALSE(scheduler);
}

TEST_F(TimeTest, FormatsDurations) {
  using namespace TimeFormatter;
  // A full hour still counts in the smaller unit, so 3600 gives 60 minutes and 3601 gives 1 hour.
  // The digital clock drops whole days: 86,523 is a day and 123 seconds, shown as 02:03. The guild
  // timer leaves out the minute of 86,460 because there are no hours between.
  const std::pair<std::string, const char*> cases[] = {
      {GetTimeDescription(90, true), "1M 30S"},
      {GetTimeDescription(3600), "60 minutes 0 seconds"},
      {GetTimeDescription(3601), "1 hour 0 minutes"},
      {GetTimeDescription(90'000), "1 day 1 hour"},
      {GetSecondsDescription(7199).second, "hour"},
      {FormatGuildIntervalTimer(90'061), "1 day 1 hour 1 minute"},
      {FormatGuildIntervalTimer(86'460), "1 day"},
      {FormatTimer(0, false, 3), ""},
      {DigitalClockFormatter(3723), "01:02:03"},
      {DigitalClockFormatter(86'523), "02:03"},
      {FormatSecondsText(3600), "60:00"},
      {FormatSecondsText(3601), "1:00:01"},
      {FormatBoostTime(120, false), "2 hours"},
      {FormatBoostTime(45, true), "45m"},
      {FormatTimeAgo(TimeSpan::FromDays(13)), "1 week ago"},
      {FormatTimeAgo(TimeSpan::FromSeconds(59)), "59s ago"},
      {FormatChatTime(saturday.AddMinutes(-1)), "Yesterday at 11:59 PM"},
      {FormatChatTime(saturday.AddDays(-2)), "03/04/2027 12:00 AM"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

}  // namespace
}  // namespace velmora
