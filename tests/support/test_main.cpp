#include <gmock/gmock.h>
#include <link.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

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

// A test program is linked again whenever a library of the game that it loads changes, so one older than such a
// library was left behind by a build of other targets: it runs the library's new code against its own old view of
// the library's types, and may fail or crash for that alone. It says so first.
void WarnWhenOlderThanItsLibraries() {
  namespace fs = std::filesystem;
  std::error_code error;
  const auto built = fs::last_write_time("/proc/self/exe", error);
  if (error) return;
  struct Check {
    fs::file_time_type built;
    std::string newer;
  } check{built, {}};
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* data) {
        auto& check = *static_cast<Check*>(data);
        const std::string path = library->dlpi_name ? library->dlpi_name : "";
        std::error_code ignored;
        if (check.newer.empty() && path.find("/libvelmora_") != std::string::npos &&
            fs::last_write_time(path, ignored) > check.built && !ignored)
          check.newer = path;
        return 0;
      },
      &check);
  if (!check.newer.empty()) {
    std::cerr << "This test program is older than " << check.newer << ", which it loads: build it again.\n";
  }
}

}  // namespace

void StartEveryTestAt(DateTime local) { TestsStartAt() = local; }

}  // namespace velmora

int main(int argc, char** argv) {
  setenv("TZ", "UTC", 1);
  velmora::WarnWhenOlderThanItsLibraries();
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new velmora::FreshRuntime);
  velmora::Log::SetOutput(velmora::FailOnEscapedException);
  return RUN_ALL_TESTS();
}
