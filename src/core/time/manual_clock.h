#pragma once

#include "core/ownership/tracked.h"
#include "core/time/time_provider.h"

namespace velmora {

// A clock for tests and the driver. While it lives it is the current runtime's device clock, and so also what
// `LocalTimeProvider` reads. It stands still unless it is moved.
class ManualClock : public ITimeProvider, public Tracked {
 public:
  explicit ManualClock(DateTime start);
  ManualClock(const ManualClock&) = delete;

  DateTime Now() const override { return utc.ToLocalTime(); }
  void Set(DateTime now) { utc = now.ToUniversalTime(); }
  void Advance(TimeSpan span) { utc += span; }
  // From now on every frame moves the clock by its real duration.
  void FollowFrames();

 private:
  DateTime utc;
};

}  // namespace velmora
