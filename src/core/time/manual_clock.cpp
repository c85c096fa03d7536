/*
 * Installs itself as the device clock's source, keeps its time in UTC and moves by hand or with
 * the frames.
 */
#include "core/time/manual_clock.h"

#include "core/async/frame_loop.h"
#include "core/math/mathf.h"
#include "core/ownership/weak.h"
#include "core/time/device_clock.h"

namespace velmora {

ManualClock::ManualClock(DateTime start) : utc(start.ToUniversalTime()) {
  // The source may outlive this clock, so it holds it weakly and falls back to the start time.
  DeviceClock::SetSource([clock = Weak<ManualClock>(this), start] { return clock ? clock->Now() : start; });
}

void ManualClock::FollowFrames() {
  FrameLoop& loop = FrameLoop::Current();
  // Dropping an earlier subscription first keeps a second call from moving the clock twice a
  // frame.
  loop.Unsubscribe(FrameStage::TimeUpdate, *this);
  loop.Subscribe(FrameStage::TimeUpdate, *this, [this, &loop] {
    Advance(TimeSpan::FromTicks(RoundToLong(double{loop.UnscaledDeltaTime()} * TimeSpan::TICKS_PER_SECOND)));
  });
}

}  // namespace velmora
