/*
 * Turns frames into ticks: while started, it is subscribed to the frame loop and compares real
 * time with the last tick on each frame.
 */
#include "core/time/game_loop_timer.h"

#include "core/async/frame_loop.h"

namespace velmora {

void GameLoopTimer::Init(TimeSpan interval, std::function<void()> onTick) {
  Stop();
  intervalSeconds = interval.TotalSeconds();
  callback = std::move(onTick);
}

void GameLoopTimer::Start() {
  if (std::exchange(isTimerRunning, true)) return;
  FrameLoop& loop = FrameLoop::Current();
  // The first tick comes a full interval after the start, not at once.
  lastTickTime = loop.RealTime();
  loop.Subscribe(FrameStage::TimeUpdate, *this, [this, &loop] { OnFrame(loop.RealTime()); });
}

void GameLoopTimer::Stop() {
  if (std::exchange(isTimerRunning, false)) FrameLoop::Current().Unsubscribe(FrameStage::TimeUpdate, *this);
}

void GameLoopTimer::OnFrame(double realTime) {
  constexpr double ROUNDING_SLACK = 1e-6;
  if (realTime - lastTickTime + ROUNDING_SLACK < intervalSeconds) return;
  // Set to now, not moved on by one interval, so missed ticks are not made up: at 0.05 s, a frame
  // of 0.2 s ticks once.
  lastTickTime = realTime;
  // Called through a copy, since the callback may initialise the timer again or destroy it.
  if (const auto tick = callback) tick();
}

}  // namespace velmora
