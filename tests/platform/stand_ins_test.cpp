/*
 * Exercises the local platform services that a container holds after InstallCore and
 * InstallPlatform: adverts, notifications, the desktop, the rate prompt, error reports and
 * analytics. Most tests resolve a service from the container, call it, and then move either the
 * frame loop, which runs waiting tasks, or a ManualClock, which moves the date. Results are read
 * from event handlers, from the service itself or from files under Folders::Data().
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "core/install_core.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/time/manual_clock.h"
#include "platform/adverts/rewarded_advert_service.h"
#include "platform/device/desktop.h"
#include "platform/device/rate_prompt.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/install_platform.h"
#include "platform/notifications/notification_center.h"
#include "platform/reporting/analytics_sink.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The test framework builds this fixture anew for each test, so a binding replaced in one test
// does not reach the next.
class StandIns : public testing::Test {
 protected:
  StandIns() {
    InstallCore(container);
    InstallPlatform(container);
  }

  // The events of one advert that is loaded and then shown twice.
  std::string ShowAdvert() {
    std::string events;
    const auto advert = container.Resolve<IRewardedAdvertService>().CreateAdvert("unit");
    // The handlers write to a local string by reference, so both showings must be over before this
    // method returns; the frames run after each Show see to that.
    advert->onRewardEarned.Add([&] { events += "earned "; });
    advert->onClosed.Add([&] { events += "closed "; });
    advert->onFailedToShow.Add([&] { events += "failed "; });
    advert->Load();
    loop.Step();
    // There is no second Load, so the second Show reports a failure: one load pays for one
    // showing. "shown" is added as soon as Show returns, which proves that the other events come
    // in later frames.
    for (int showing = 0; showing < 2; ++showing) {
      advert->Show();
      events += "shown ";
      loop.RunFor(4);
    }
    return events;
  }

  FrameLoop& loop = FrameLoop::Current();
  Container container;
};

TEST_F(StandIns, AnAdvertRewardsOnceAndOnlyWhenWatched) {
  EXPECT_EQ(ShowAdvert(), "shown earned closed shown failed ");
  // A panel whose Play gives false counts as not watched to the end: the advert still closes, but
  // "earned" is missing.
  struct SkippedPanel : IAdvertPanel {
    Task<bool> Play(double) override { co_return false; }
  };
  container.Bind<SkippedPanel>().As<IAdvertPanel>();
  EXPECT_EQ(ShowAdvert(), "shown closed shown failed ");
}

TEST_F(StandIns, NotificationsAreReplacedByIdAndOutliveTheRun) {
  ManualClock clock(DateTime(2027, 1, 1));
  const int64_t soon = clock.Now().AddHours(1).ToUnixMilliseconds();
  {
    LocalNotificationCenter firstRun;
    firstRun.Schedule({.id = 1, .data = "old", .fireTime = soon});
    // The same id replaces the waiting entry, so only "new" can be delivered. Id 2 fires one
    // millisecond later than id 1.
    firstRun.Schedule({.id = 1, .data = "new", .fireTime = soon});
    firstRun.Schedule({.id = 2, .fireTime = soon + 1});
  }
  LocalNotificationCenter center;
  // Exactly one hour on, id 1 is due and id 2 is a millisecond short, so one is displayed and one
  // stays scheduled.
  clock.Advance(TimeSpan::FromHours(1));
  loop.RunFor(1);
  EXPECT_EQ(center.Displayed().size(), 1u);
  center.Open(1);
  EXPECT_EQ(center.LastOpened().value().data, "new");
  EXPECT_TRUE(center.Displayed().empty());
  EXPECT_EQ(center.Scheduled().size(), 1u);
}

TEST_F(StandIns, OnlyWebAndMailAddressesOpen) {
  auto& desktop = container.Resolve<RecordingDesktop>();
  for (const char* url : {"file:///etc/passwd", "--help", "https://a\nb"}) EXPECT_FALSE(desktop.OpenUrl(url)) << url;
  // Unescaped, the & and = in the subject would begin a cc field of their own; they become %26 and
  // %3D. The é is written as its two UTF-8 bytes, %C3%A9.
  desktop.ComposeMail("help@example.org", "a&cc=b", "é\n");
  EXPECT_THAT(desktop.OpenedUrls(), ElementsAre("mailto:help@example.org?subject=a%26cc%3Db&body=%C3%A9%0A"));
}

#ifdef __linux__
// Where nothing could hand the address to a browser, opening it is no success, so that the player is told the address.
TEST_F(StandIns, AnAddressIsNotOpenedWhereNothingCanOpenIt) {
  const char* path = std::getenv("PATH");
  // Copied, because setenv may invalidate the pointer that getenv gave.
  const std::string kept = path ? path : "";
  const auto empty = Folders::Data() / "no-programs";
  std::filesystem::create_directories(empty);
  setenv("PATH", empty.c_str(), 1);
  SystemDesktop desktop;
  EXPECT_FALSE(desktop.OpenUrl("https://example.org/terms"));
  setenv("PATH", kept.c_str(), 1);
}
#endif

// Not on the day of install, nor while the game is not free: the question waits for the first good moment after its
// tenth at which it may be put, and is put once.
TEST_F(StandIns, TheRatePromptAsksOnceAtAMomentThatSuitsThePlayer) {
  ManualClock clock(DateTime(2027, 1, 1, 9, 0, 0));
  int shown = 0;
  bool isGameFree = false;
  auto& prompt = container.Resolve<IRatePrompt>();
  prompt.onShown.Add([&](const RateAlert&) { ++shown; });
  prompt.mayAsk = [&] { return isGameFree; };
  const auto offer = [&](int moments) {
    for (int moment = 0; moment < moments; ++moment) prompt.Show();
    return shown;
  };

  isGameFree = true;
  EXPECT_EQ(offer(3 * LocalRatePrompt::MOMENT_TO_ASK), 0);
  // From 9:00, 14.9 hours lead to 23:54 on the day of install, and 0.2 hours more to 00:06 on the
  // next day, so the calendar day counts and not a span of 24 hours.
  clock.Advance(TimeSpan::FromHours(14.9));
  EXPECT_EQ(offer(1), 0);
  clock.Advance(TimeSpan::FromHours(0.2));
  isGameFree = false;
  EXPECT_EQ(offer(5), 0);
  isGameFree = true;
  EXPECT_EQ(offer(1), 1);
  EXPECT_EQ(offer(3 * LocalRatePrompt::MOMENT_TO_ASK), 1);
  // Asked for by the player, it asks whenever.
  isGameFree = false;
  // The argument true passes over both mayAsk and the rule of asking once.
  prompt.Show(true);
  EXPECT_EQ(shown, 2);
}

TEST_F(StandIns, ReportsAndEventsGoToBoundedFiles) {
  const auto logs = Folders::Data() / "logs";
  ErrorReportWrapper::Start(container.ResolveRef<IErrorReportService>(), "secret");
  ErrorReportWrapper::Breadcrumb("step one");
  VortisanLogger::LogReportedError("it broke");
  EXPECT_THAT(*Files::Read(logs / "errors.jsonl"),
              AllOf(HasSubstr("it broke"), HasSubstr("step one"), Not(HasSubstr("secret"))));

  auto& sink = container.Resolve<IAnalyticsSink>(IAnalyticsSink::PRODUCT);
  sink.Register("episode", "3");
  for (int event = 0; event < 100; ++event) sink.Track("Big", {{"text", std::string(10'000, 'x')}});
  // The hundred events hold about a million characters. Read fails on a file above the given size,
  // so this also checks the bound, with 11,000 bytes of room for one event that crosses it.
  EXPECT_THAT(*Files::Read(logs / "analytics-product.jsonl", LocalLogFile::MAX_BYTES + 11'000),
              HasSubstr(R"("episode":"3")"));
}

}  // namespace
}  // namespace velmora
