/*
 * Drives the frame loop by hand and checks what it carries out on the main thread: the ticks of
 * registered objects, actions queued from another thread, and JSON work that a worker waits for.
 * The tests step the loop themselves, because queued work stands still until a step is taken.
 */
#include <gmock/gmock.h>

#include <future>

#include "core/json/safe_json_serializer.h"
#include "core/update/main_thread_dispatcher.h"
#include "core/update/update_manager.h"
#include "support/log_capture.h"

namespace velmora {
namespace {

struct Ticker : IManagedUpdatable, Tracked {
  void OnManagedUpdate() override {
    ++ticks;
    // Emptied before the call, so an action that throws still runs just once.
    if (const auto action = std::exchange(once, nullptr)) action();
  }

  int ticks = 0;
  std::function<void()> once;
};

TEST(UpdateManager, AppliesChangesAfterThePassEvenWhenItThrows) {
  LogCapture log;
  UpdateManager manager;
  Ticker leaving, joining;
  auto dying = MakeRef<Ticker>();
  manager.Register(&leaving);
  manager.Register(dying.Get());
  // All of this happens inside the first of three passes, so the joining ticker starts with the
  // second and has two ticks.
  leaving.once = [&] {
    manager.Unregister(&leaving);
    manager.Register(&joining);
    dying = nullptr;
    throw std::runtime_error("broken");
  };
  FrameLoop::Current().RunFrames(3);
  EXPECT_EQ(leaving.ticks, 1);
  EXPECT_EQ(joining.ticks, 2);
  EXPECT_EQ(log.exceptions.size(), 1u);
}

TEST(MainThreadDispatcher, RunsActionsInOrderOnTheMainThread) {
  MainThreadDispatcher dispatcher;
  std::string order;
  std::thread([&] {
    // Queued while the dispatcher is already running its actions, c goes behind b yet still runs
    // in the same step.
    dispatcher.Enqueue([&] { dispatcher.Enqueue([&] { order += "c"; }), order += "a"; });
    dispatcher.Enqueue([&] { order += "b"; });
  }).join();
  EXPECT_EQ(order, "");
  FrameLoop::Current().Step();
  EXPECT_EQ(order, "abc");
}

TEST(SafeJsonSerializer, SerializesForAWorkerOnTheMainThreadUnlessCancelled) {
  SafeJsonSerializer serializer;
  const auto mainThread = std::this_thread::get_id();
  const auto ask = [&] {
    return serializer.SafeToJson([&] { return std::this_thread::get_id() == mainThread ? "main" : "other"; });
  };
  auto cancelled = std::async(std::launch::async, ask);
  serializer.Cancel();
  EXPECT_THROW(cancelled.get(), TaskCancelled);

  auto answered = std::async(std::launch::async, ask);
  while (answered.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) FrameLoop::Current().Step();
  EXPECT_EQ(answered.get(), "main");
}

}  // namespace
}  // namespace velmora
