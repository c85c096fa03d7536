#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "core/runtime/runtime.h"
#include "core/time/manual_clock.h"
#include "support/log_capture.h"

namespace velmora {

class GameStaticDataContainer;

// The whole game's rules with no window: the project container over tests/support/content, a clock that stands still
// in UTC, a seeded random source, a temporary data folder and fake outside services.
//
// A logged error fails the test, unless the test claims it with TakeErrors(). A derived fixture's constructor may bind
// services of its own and change the static data: the container is started after it, in SetUp().
class TestGame : public testing::Test {
 public:
  static std::filesystem::path ContentDir();

 protected:
  TestGame();
  ~TestGame() override;
  void SetUp() override;

  template <typename Service>
  Service& Get() {
    return container.Resolve<Service>();
  }

  // Serves `Contract` with a new `Fake` in place of what was bound.
  template <typename Contract, typename Fake, typename... Args>
  Fake& Replace(Args&&... args) {
    const Ref<Fake> fake = container.Create<Fake>(std::forward<Args>(args)...);
    container.Unbind<Contract>();
    container.BindInstance(fake).template As<Contract>();
    return *fake;
  }

  // This test's own copy.
  GameStaticDataContainer& StaticData();
  FrameLoop& Loop() { return runtime.Loop(); }
  // The errors logged or reported since the last call.
  std::vector<std::string> TakeErrors();

  Runtime runtime;
  LogCapture log;
  // Starts on Wednesday 13 March 2024, at noon.
  ManualClock clock;
  Container container;
};

}  // namespace velmora
