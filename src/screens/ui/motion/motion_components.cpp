/*
 * Moves, scales and turns objects a little at each step. Bounce offsets a stored start position in
 * FixedUpdate. ShrinkAndGrow, Rotate and Wiggle share RepeatingMotion's progress, direction, round
 * count and pause: their Update first spends the frame on a running pause, and otherwise advances
 * progress and turns it into a scale or an angle. FlyToAnimation instead runs a routine that
 * chases its target frame by frame.
 */
#include "screens/ui/motion/motion_components.h"

#include <algorithm>

#include "core/async/frame_loop.h"
#include "core/async/waits.h"
#include "core/math/mathf.h"
#include "engine/templates/component_registry.h"

namespace velmora {

namespace {

// x * x * (3 - 2x), for x in 0..1.
float Smoothstep(float x) { return SmoothStep(0, 1, x); }

}  // namespace

// ---- Bounce ----

void Bounce::Bind(Binder& b) {
  Component::Bind(b);
  b("bounceRange", bounceRange);
  b("bounceSpeed", bounceSpeed);
  b("bounceDirection", bounceDirection);
}

void Bounce::ResetStartPosition() { startPosition = Object().LocalPosition(); }

void Bounce::RestartAnimation() {
  Object().SetLocalPosition(startPosition);
  t = 0;
  direction = 1;
  movedAt = -1;
}

void Bounce::OnStarted() {
  ResetStartPosition();
  isInitialized = true;
}

// Before OnStarted no start position has been read, so a reset would move the object to a place it
// never had.
void Bounce::OnDisabled() {
  if (isInitialized) RestartAnimation();
}

void Bounce::FixedUpdate() {
  if (!isInitialized) return;
  // The start is read again after each jump to the followed object, so the offset below is added
  // to a fresh position and does not pile up.
  if (stickTo) {
    Object().SetWorldPosition(stickTo->WorldPosition());
    ResetStartPosition();
  }
  // It bounces for as long as it is shown, with the screen's other ambient loops.
  FrameLoop& frames = FrameLoop::Current();
  frames.KeepAmbient();
  t += frames.AmbientStep(movedAt) * direction * bounceSpeed;
  // Only the offset is clamped, not t: at t = 1.04 with a range of 10 the object stands at 10.
  const float offset = std::clamp(t, 0.0f, 1.0f) * bounceRange;
  Object().SetLocalPosition(bounceDirection == BounceDirection::Horizontal
                                ? Vector2{startPosition.x + offset, startPosition.y}
                                : Vector2{startPosition.x, startPosition.y + offset});
  if (t < 0 || t > 1) direction = -direction;
}

// ---- RepeatingMotion ----

void RepeatingMotion::BindRounds(Binder& b, const Names& names) {
  Component::Bind(b);
  b(names.speed, speed);
  b(names.count, count);
  b(names.delay, delay);
  // Wiggle passes null here, as it has no such setting and its Update does not read isInfinite.
  if (names.isInfinite) b(names.isInfinite, isInfinite);
}

void RepeatingMotion::ResetRounds(int32_t towards) {
  progress = 0;
  completed = 0;
  direction = towards;
  pause.Stop();
}

// ---- ShrinkAndGrow ----

void ShrinkAndGrow::Bind(Binder& b) {
  BindRounds(b, {"speed", "numberOfCycles", "delayBetweenCycles", "isInfinite"});
  b("minScale", minScale);
  b("maxScale", maxScale);
}

void ShrinkAndGrow::ResetFields() {
  ResetRounds(1);
  isAtMaxScale = isFinished = shouldDelay = false;
}

void ShrinkAndGrow::OnEnabled() { ResetFields(); }

// Progress runs from 0 to 1 and back, and a cycle counts at the bottom only if the top was
// reached. With a count of 1 it goes 0, 1, 0 and then up to 0.5, where the last branch finishes it
// at the middle scale.
void ShrinkAndGrow::Update() {
  if (pause.Tick(DeltaTime())) return;
  if (!isInfinite && isFinished) return;
  progress += DeltaTime() * static_cast<float>(direction) * speed;
  float s = 0;
  if (isInfinite || completed < count) {
    if (progress > 1) {
      direction = -direction;
      progress = 1;
      isAtMaxScale = true;
    }
    if (progress < 0) {
      direction = -direction;
      progress = 0;
      if (isAtMaxScale) {
        isAtMaxScale = false;
        shouldDelay = true;
        ++completed;
      }
    }
    s = Smoothstep(progress);
    // The pause falls due at the bottom but waits for the middle, where s is 0.5: scale 1 for the
    // default limits of 0.9 and 1.1. After the last cycle of a finite motion this branch is no
    // longer reached, so no pause follows.
    if (shouldDelay && s >= 0.5f && delay > 0) {
      shouldDelay = false;
      pause.Start(delay);
    }
  } else {
    s = Smoothstep(progress);
    if (s >= 0.5f) isFinished = true;
  }
  Object().SetScale(minScale + std::clamp(s, 0.0f, 1.0f) * (maxScale - minScale));
}

// ---- Rotate ----

void Rotate::Bind(Binder& b) {
  BindRounds(b, {"rotationSpeed", "rotationsCount", "delayBetweenRotations", "infiniteRotation"});
  b("rotationDirection", rotationDirection);
  b("isEasedMotion", isEasedMotion);
}

void Rotate::OnCreated() { direction = rotationDirection == RotationDirection::CounterClockwise ? 1 : -1; }

// Nothing here resets the rounds on enabling, so the turn under way and the count carry over when
// it is disabled and enabled again.
void Rotate::Update() {
  if (pause.Tick(DeltaTime())) return;
  if (!isInfinite && completed >= count) return;
  float p = progress + DeltaTime() * speed;
  if (p >= 1) {
    // The overshoot is kept for the next turn, so the pace stays even: 0.98 plus a step of 0.05
    // leaves 0.03.
    p -= 1;
    ++completed;
    if (delay > 0) pause.Start(delay);
  }
  progress = p;
  // A quarter of the way through, a plain turn stands at 90 degrees and an eased one at 56.25,
  // since Smoothstep(0.25) is 0.15625.
  Object().SetRotation((isEasedMotion ? Smoothstep(p) : p) * 360 * static_cast<float>(direction));
}

// ---- Wiggle ----

void Wiggle::Bind(Binder& b) {
  BindRounds(b, {"rotationSpeed", "rotationsBeforeDelay", "delayBetweenRotations", nullptr});
  b("rotationAngle", rotationAngle);
}

void Wiggle::OnDisabled() { Object().SetRotation(0); }

// Progress runs between -1 and 1, with 0 upright, so the first swing covers only half the arc. A
// swing is counted at each end, where the direction turns.
void Wiggle::Update() {
  if (pause.Tick(DeltaTime())) {
    Object().SetRotation(0);
    return;
  }
  float p = progress + DeltaTime() * speed * static_cast<float>(direction);
  // The rest falls due at the end of a swing but begins only once progress is back across 0, so
  // that the object stops near upright without a jump from its full angle.
  if (shouldDelay && (direction > 0 ? p >= 0 : p <= 0)) {
    shouldDelay = false;
    Object().SetRotation(0);
    pause.Start(delay);
  }
  if (p >= 1 || p <= -1) {
    p = std::clamp(p, -1.0f, 1.0f);
    ++completed;
    direction = -direction;
    if (completed >= count && delay > 0) {
      completed = 0;
      shouldDelay = true;
    }
  }
  progress = p;
  const auto angle = static_cast<float>(rotationAngle);
  // Maps -1..1 onto the arc: with an angle of 30, p = 0 gives 0 and p = 1 gives 30.
  Object().SetRotation(Smoothstep((p + 1) / 2) * 2 * angle - angle);
}

// ---- FlyToAnimation ----

void FlyToAnimation::Bind(Binder& b) {
  Component::Bind(b);
  b("ExitTarget", exitTarget);
  b.Optional("startPositionObject", startPositionObject);
  b("delayAtEnd", delayAtEnd);
  b("restartOnEnd", restartOnEnd);
  b("playOnce", playOnce);
}

void FlyToAnimation::OnEnabled() { StartRoutine(Fly()); }

// The target's position is read every frame, so a moving target is followed; if it goes, the
// flight ends where it is. Arrival means coming within ARRIVAL_DISTANCE, and the object is not
// snapped onto the target.
Task<> FlyToAnimation::Fly() {
  for (;;) {
    if (startPositionObject) Object().SetWorldPosition(startPositionObject->WorldPosition());
    // SmoothDamp carries its speed from frame to frame in velocity, so clearing it makes each
    // flight start from rest.
    velocity = {0, 0};
    for (;;) {
      co_await WaitForEndOfFrame();
      if (!exitTarget) co_return;
      const Vector2 target = exitTarget->WorldPosition();
      const Vector2 here = Object().WorldPosition();
      if (Distance(here, target) <= ARRIVAL_DISTANCE) break;
      const float dt = DeltaTime();
      Object().SetWorldPosition({SmoothDamp(here.x, target.x, velocity.x, SMOOTH_TIME, dt),
                                 SmoothDamp(here.y, target.y, velocity.y, SMOOTH_TIME, dt)});
    }
    // playOnce is checked first, so with it set neither delayAtEnd nor restartOnEnd has any
    // effect.
    if (playOnce) co_return;
    co_await WaitSeconds(delayAtEnd);
    if (!restartOnEnd) {
      Object().Destroy();
      co_return;
    }
  }
}

void RegisterMotionComponents(engine::ComponentRegistry& views) {
  views.Add<Bounce>("Bounce");
  views.Add<ShrinkAndGrow>("ShrinkAndGrow");
  views.Add<Rotate>("Rotate");
  views.Add<Wiggle>("Wiggle");
}

}  // namespace velmora
