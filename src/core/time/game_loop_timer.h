#pragma once

#include <functional>

#include "core/ownership/tracked.h"
#include "core/time/date_time.h"

namespace velmora {

class IGameLoopTimer {
 public:
  virtual ~IGameLoopTimer() = default;
  // Leaves the timer stopped.
  virtual void Init(TimeSpan interval, std::function<void()> callback) = 0;
  // Does nothing to a running timer.
  virtual void Start() = 0;
  virtual void Stop() = 0;
};

// Repeats in real time, at the start of a frame, whatever the time scale. It can be injected or held as a member.
class GameLoopTimer : public IGameLoopTimer, public Tracked {
 public:
  GameLoopTimer() = default;
  GameLoopTimer(const GameLoopTimer&) = delete;

  void Init(TimeSpan interval, std::function<void()> callback) override;
  void Start() override;
  void Stop() override;
  bool IsRunning() const { return isTimerRunning; }

 private:
  void OnFrame(double realTime);

  std::function<void()> callback;
  double intervalSeconds = 0;
  double lastTickTime = 0;
  bool isTimerRunning = false;
};

}  // namespace velmora
