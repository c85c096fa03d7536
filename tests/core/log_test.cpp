/*
 * Checks what logging, results, error reports, custom logs and function statistics pass on, mostly
 * by reading back what a LogCapture recorded. The things under test are reached through static
 * calls or Current(), so the place where the capture is created decides which calls it sees. Time
 * comes from a ManualClock and from frames stepped by hand, so nothing waits for real time.
 */
#include <gmock/gmock.h>

#include "core/async/frame_loop.h"
#include "core/log/custom_game_log_manager.h"
#include "core/log/vortisan_logger.h"
#include "core/log/vortisan_statistics_collector.h"
#include "core/results/result.h"
#include "core/time/manual_clock.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

TEST(Logger, WritesTheCallSiteAndForwardsByMask) {
  LogCapture log;
  VortisanLogger::LogWarning("Saved", "Save");
  VortisanLogger::LogError("not forwarded");
  // The error logged before this line stays out of the reports and the one after it gets in, while
  // the later warning does not.
  VortisanLogger::SetMinLogLevelForExternalSink(VortisanLogger::Error);
  VortisanLogger::LogWarning("not forwarded");
  VortisanLogger::LogError("forwarded");
  // The key decides what counts as once, not the message: a, a and b give two reports.
  for (const char* key : {"a", "a", "b"}) VortisanLogger::LogReportedErrorOnce("once", key);
  // TestBody is the function that GoogleTest makes of a test's body, so this shows that the
  // caller's place is written, not the logger's own.
  EXPECT_THAT(log.warnings.at(0), MatchesRegex(R"(<<Save>> Saved \(TestBody @ log_test.cpp:[0-9]+\))"));
  EXPECT_THAT(log.reports, ElementsAre("forwarded", "once", "once"));
  EXPECT_THAT(log.service->names.at(0), StartsWith("LogError:log_test.cpp:"));
  EXPECT_EQ(log.errors.size(), 2u);
}

TEST(Result, ReportsItsErrorAsAsked) {
  LogCapture log;
  using Lookup = Result<int, DayOfWeek>;
  EXPECT_TRUE(Lookup(0).IsOk());
  EXPECT_FALSE(Lookup(DayOfWeek::Monday, ResultErrorReportMode::None).IsOk());
  Lookup(DayOfWeek::Friday, ResultErrorReportMode::Error).IsOk();
  Lookup(DayOfWeek::Sunday, ResultErrorReportMode::UserReportedError).IsOk();
  // ElementsAre names the whole content, so these two lines also show that Monday, asked with
  // None, was written to neither list.
  EXPECT_THAT(log.errors, ElementsAre(StartsWith("Friday (")));
  EXPECT_THAT(log.reports, ElementsAre("Sunday"));
}

TEST(ErrorReports, KeepTheContextAndDropWhatComesBeforeTheStart) {
  // Both calls come before the capture: the breadcrumb is lost, but the scene is kept and becomes
  // the Home in "Home.Shop".
  ErrorReportWrapper::Breadcrumb("early");
  ErrorReportWrapper::SetContextScene("Home", false);
  LogCapture log;
  ErrorReportWrapper::SetContextScreenStack("Shop");
  // Passing true leaves the context as it was, whereas false below replaces the scene and drops
  // the screen stack with it.
  ErrorReportWrapper::SetContextScene("Popup", true);
  EXPECT_EQ(log.service->context, "Home.Shop");
  ErrorReportWrapper::SetContextScene("Kingdom", false);
  EXPECT_EQ(log.service->context, "Kingdom");
  ErrorReportWrapper::BreadcrumbIfObjectIsNull(Ref<Tracked>(), "owner");
  EXPECT_THAT(log.breadcrumbs, ElementsAre("Tracked owner is null"));
  {
    auto span = ErrorReportWrapper::StartSpan("load");
    EXPECT_EQ(log.service->openSpans, 1);
    span.End();
  }
  EXPECT_EQ(log.service->openSpans, 0);
}

TEST(CustomLogs, KeepTheirLatestLines) {
  const ManualClock clock(DateTime(1970, 1, 1, 0, 0, 1));
  // The clock stands one second after the epoch, hence the 1000 before each line. With 51 lines
  // the first has been dropped.
  for (int line = 1; line <= 51; ++line) CustomGameLogManager::AddToCustomLog("ads", std::to_string(line));
  EXPECT_THAT(CustomGameLogManager::GetCustomLog("ads"), StartsWith("1000: 2\n1000: 3\n"));
  // Only the last 5000 characters stay, 4999 letters and the line break, so even this line's own
  // time is cut off.
  CustomGameLogManager::AddToCustomLog("ads", std::string(6000, 'x'));
  EXPECT_EQ(CustomGameLogManager::GetCustomLog("ads"), std::string(4999, 'x') + "\n");
}

TEST(Statistics, ReportFunctionTimesInAMinuteWithCalls) {
  LogCapture log;
  ManualClock clock(DateTime(2027, 1, 1));
  auto& statistics = VortisanStatisticsCollector::Current();
  EXPECT_EQ(FunctionPerformance::StateFor("", ""), ReporterState::Off);
  statistics.performance.reporterState = FunctionPerformance::StateFor("ann,bob", "bob");
  for (const auto& [name, seconds] : {std::pair{"slow", 4.5}, {"quick", 1.0}}) {
    statistics.performance.BeginFunctionCall(name);
    clock.Advance(TimeSpan::FromSeconds(seconds));
    // Only quick succeeds, as 1.0 is below 2 and 4.5 is not. The report cuts 4.5 down to 4sec.
    statistics.performance.EndFunctionCall(name, seconds < 2);
  }
  // Three minutes pass but each function is listed once, so a minute without calls adds nothing.
  for (int minute = 0; minute < 3; ++minute) FrameLoop::Current().Step(60);
  EXPECT_THAT(log.breadcrumbs, ElementsAre("quick: 1sec 1/1 total/succ.", "slow: 4sec 1/0 total/succ."));
  EXPECT_THAT(log.reports, ElementsAre("See breadcrumbs"));

  const auto secondsSinceWarning = [&] {
    return std::get<int32_t>(statistics.ToMemoryWarningDict().at("secSinceLastLowMem"));
  };
  EXPECT_EQ(secondsSinceWarning(), -1);
  statistics.lowMemory.lastOccurence = DateTime(2027, 1, 1);
  // The clock has moved 4.5 + 1.0 seconds since the new year, and the frames above did not move
  // it: 5.5 is cut to 5.
  EXPECT_EQ(secondsSinceWarning(), 5);
}

}  // namespace
}  // namespace velmora
