#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>
#include <optional>

#include "core/log/log.h"
#include "core/runtime/runtime.h"
#include "core/time/device_clock.h"
#include "support/test_clock.h"

namespace velmora {
namespace {

// The time that every test's clock starts at; the machine's clock without.
std::optional<DateTime>& TestsStartAt() {
  static std::optional<DateTime> start;
  return start;
}

// Gives every test a runtime of its own, so that none sees what another left behind.
class FreshRuntime : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    runtime.emplace();
    if (const std::optional<DateTime> start = TestsStartAt()) DeviceClock::SetSource([start] { return *start; });
  }
  void OnTestEnd(const testing::TestInfo&) override { runtime.reset(); }

  std::optional<Runtime> runtime;
};

void FailOnEscapedException(LogType type, std::string_view line) {
  if (type == LogType::Exception) ADD_FAILURE() << "An exception escaped: " << line;
  if (std::getenv("VELMORA_LOG")) std::cerr << line << '\n';
}

}  // namespace

void StartEveryTestAt(DateTime local) { TestsStartAt() = local; }

}  // namespace velmora

int main(int argc, char** argv) {
  setenv("TZ", "UTC", 1);
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new velmora::FreshRuntime);
  velmora::Log::SetOutput(velmora::FailOnEscapedException);
  return RUN_ALL_TESTS();
}
