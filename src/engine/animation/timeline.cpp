/*
 * Runs a clip along its own clock: Play sets it going, Update advances the time, shows the pose
 * and then fires the events passed, and Stop ends the run and tells listeners. The player is bound
 * to its objects only when something is next shown, which `isBound` keeps track of. `firedUntil`
 * trails the time so that each event is looked at once.
 */
#include "engine/animation/timeline.h"

#include "core/async/waits.h"
#include "engine/assets/assets.h"
#include "engine/templates/binder.h"

namespace velmora::engine {

void Timeline::Bind(Binder& b) {
  if (const std::string* address = b.Raw("timeline")) {
    clip = GetAssets().LoadTimeline(*address);
    if (!clip) b.Reject("timeline");
  }
  b.Optional("actors", actors);
  b("autoplay", autoplay);
  b("onStopped", onStopped);
}

void Timeline::OnStarted() {
  if (autoplay) Play();
}

Task<> Timeline::Play() {
  if (!isUnderWay) {
    if (time >= Duration()) time = 0;
    // Events are sought strictly after `firedUntil`, so it must lie below 0 for one at time 0 to
    // fire.
    if (time == 0) firedUntil = -1;
    isBound = false;
  }
  playing = isUnderWay = true;
  Show();
  // The weak reference lets the task finish too when the timeline itself goes.
  return WaitUntil([self = Weak<Timeline>(this)] { return !self || !self->isUnderWay; });
}

void Timeline::Stop() {
  playing = false;
  if (!std::exchange(isUnderWay, false)) return;
  // A run cut short rewinds; one that reached its end keeps its time, and the next Play starts it
  // over.
  if (time < Duration()) time = 0;
  onStopped();
}

void Timeline::SetTime(float value) {
  // Moving both together is what keeps the events in between from firing.
  firedUntil = time = std::clamp(value, 0.0f, Duration());
  Show();
}

void Timeline::SetActor(int index, ObjectRef object) {
  actors.resize(std::max(actors.size(), static_cast<size_t>(std::max(0, index)) + 1));
  // A negative index becomes a huge one here, and `at` throws std::out_of_range.
  actors.at(static_cast<size_t>(index)) = &*object;
  isBound = false;
}

void Timeline::Show() {
  if (!clip) return;
  if (!std::exchange(isBound, true)) player.Start(*clip, Object(), actors);
  // `time` itself is never wrapped, since EventsBetween counts the laps from it.
  player.Show(clip->loops ? std::fmod(time, clip->length) : time);
}

void Timeline::Update() {
  if (!playing) return;
  if (!clip) return Stop();
  time += DeltaTime();
  Show();
  const float reached = time;
  for (const ClipEvent* event : ClipPlayer::EventsBetween(*clip, firedUntil, reached)) {
    // An event may pause the timeline, which then waits at that event for the rest.
    if (!playing && event->time > firedUntil) return void(time = isUnderWay ? firedUntil : time);
    // A handler that moved the time, through SetTime or Stop, has made the rest of this list out
    // of date.
    if (time != reached) return;
    firedUntil = event->time;
    ClipPlayer::Fire(*event, Object());
  }
  if (time == reached) firedUntil = reached;
  if (playing && !clip->loops && time >= clip->length) Stop();
}

}  // namespace velmora::engine
