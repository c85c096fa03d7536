#pragma once

#include <chrono>
#include <limits>

namespace velmora::engine {

// A frame's share of some long work, done a step at a time: each step is paid for as it is done, by the clock or by
// its estimate. Where frames follow a clock of their own (a game driven by a script, a test), the clock is not read and
// the estimates alone count, so that the work is spread over the same frames on every machine.
class FrameBudget {
 public:
  using Clock = std::chrono::steady_clock;

  static FrameBudget Unlimited() { return FrameBudget(std::numeric_limits<double>::infinity(), true); }

  FrameBudget(double seconds, bool byClock) : seconds(seconds), byClock(byClock), start(Clock::now()) {}

  // A step is done, of which this was the estimate.
  void Pay(double estimatedSeconds) {
    estimated += estimatedSeconds;
    ++steps;
  }
  bool IsSpent() const { return Spent() >= seconds; }
  // Whether a step that cannot be divided, of this estimate, still fits in this frame; the first step of a frame always
  // does, so that the work goes on.
  bool HasRoomFor(double estimatedSeconds) const { return steps == 0 || Spent() + estimatedSeconds <= seconds; }
  // Spent, by the clock or by the estimates.
  double Spent() const { return byClock ? std::chrono::duration<double>(Clock::now() - start).count() : estimated; }

 private:
  double seconds;
  bool byClock;
  Clock::time_point start;
  double estimated = 0;
  int steps = 0;
};

}  // namespace velmora::engine
