/*
 * Moves, scales and turns scene objects over time, each component keeping its own progress value
 * that it advances by the elapsed time and maps to a position, scale or angle. Bind fills the
 * tunable fields, and the later hooks rely on them: Rotate derives its sign from them once, on
 * creation. ShrinkAndGrow, Rotate and Wiggle hold a MotionPause and skip their motion while it
 * runs. FlyToAnimation works instead as a coroutine started on each enable, chasing a target that
 * may itself move.
 */
#include "screens/maps_view/explore/motion/motion_components.h"

#include <algorithm>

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
}

void Bounce::OnStarted() {
  ResetStartPosition();
  isInitialized = true;
}

// Before OnStarted has run, startPosition is still the default, so restarting then would throw the
// object to its parent's origin.
void Bounce::OnDisabled() {
  if (isInitialized) RestartAnimation();
}

void Bounce::FixedUpdate() {
  if (!isInitialized) return;
  // The object is put on the target first and the start is read back from there, so the offset
  // below is measured from the target's present place and does not pile up from step to step.
  if (stickTo) {
    Object().SetWorldPosition(stickTo->WorldPosition());
    ResetStartPosition();
  }
  t += DeltaTime() * direction * bounceSpeed;
  // t is the fraction of the range covered: with a range of 10, t = 0.25 gives an offset of 2.5.
  // The clamp holds the object within the range while t itself runs past an end.
  const float offset = std::clamp(t, 0.0f, 1.0f) * bounceRange;
  Object().SetLocalPosition(bounceDirection == BounceDirection::Horizontal
                                ? Vector2{startPosition.x + offset, startPosition.y}
                                : Vector2{startPosition.x, startPosition.y + offset});
  if (t < 0 || t > 1) direction = -direction;
}

// ---- ShrinkAndGrow ----

void ShrinkAndGrow::Bind(Binder& b) {
  Component::Bind(b);
  b("minScale", minScale);
  b("maxScale", maxScale);
  b("speed", speed);
  b("numberOfCycles", numberOfCycles);
  b("delayBetweenCycles", delayBetweenCycles);
  b("isInfinite", isInfinite);
}

void ShrinkAndGrow::OnCreated() {}

void ShrinkAndGrow::ResetFields() {
  t = 0;
  completedCycles = 0;
  direction = 1;
  isAtMaxScale = isFinished = shouldDelay = false;
  pause.Stop();
}

void ShrinkAndGrow::OnEnabled() { ResetFields(); }

void ShrinkAndGrow::Update() {
  // Tick still returns true on the frame that uses up the rest, so motion resumes one frame later:
  // a rest of 0.05 at 0.02 a frame skips three frames.
  if (pause.Tick(DeltaTime())) return;
  if (!isInfinite && isFinished) return;
  t += DeltaTime() * direction * speed;
  float s = 0;
  if (isInfinite || completedCycles < numberOfCycles) {
    if (t > 1) {
      direction = -direction;
      t = 1;
      isAtMaxScale = true;
    }
    if (t < 0) {
      direction = -direction;
      t = 0;
      // A cycle counts only on reaching the smallest scale after the largest. The rest is merely
      // noted here and begins once the scale has grown back to the middle.
      if (isAtMaxScale) {
        isAtMaxScale = false;
        shouldDelay = true;
        ++completedCycles;
      }
    }
    s = Smoothstep(t);
    if (shouldDelay && s >= 0.5f && delayBetweenCycles > 0) {
      shouldDelay = false;
      pause.Start(delayBetweenCycles);
    }
  } else {
    // With all cycles done, it grows on from the smallest scale until s reaches 0.5, which is
    // scale 1.0 for limits of 0.9 and 1.1, and stops there.
    s = Smoothstep(t);
    if (s >= 0.5f) isFinished = true;
  }
  Object().SetScale(minScale + std::clamp(s, 0.0f, 1.0f) * (maxScale - minScale));
}

// ---- Rotate ----

void Rotate::Bind(Binder& b) {
  Component::Bind(b);
  b("rotationSpeed", rotationSpeed);
  b("rotationDirection", rotationDirection);
  b("rotationsCount", rotationsCount);
  b("infiniteRotation", infiniteRotation);
  b("delayBetweenRotations", delayBetweenRotations);
  b("isEasedMotion", isEasedMotion);
}

void Rotate::OnCreated() { direction = rotationDirection == RotationDirection::CounterClockwise ? 1 : -1; }

void Rotate::Update() {
  if (pause.Tick(DeltaTime())) return;
  if (!infiniteRotation && completedRotations >= rotationsCount) return;
  float p = rotationProgress + DeltaTime() * rotationSpeed;
  if (p >= 1) {
    // Carrying the excess over keeps the pace even: 1.02 becomes 0.02 of the next turn.
    p -= 1;
    ++completedRotations;
    if (delayBetweenRotations > 0) pause.Start(delayBetweenRotations);
  }
  rotationProgress = p;
  Object().SetRotation((isEasedMotion ? Smoothstep(p) : p) * 360 * static_cast<float>(direction));
}

// ---- Wiggle ----

void Wiggle::Bind(Binder& b) {
  Component::Bind(b);
  b("rotationSpeed", rotationSpeed);
  b("rotationAngle", rotationAngle);
  b("delayBetweenRotations", delayBetweenRotations);
  b("rotationsBeforeDelay", rotationsBeforeDelay);
}

// Only the angle is reset; progress, counts and any rest are kept and go on from there when
// updates resume.
void Wiggle::OnDisabled() { Object().SetRotation(0); }

void Wiggle::Update() {
  if (pause.Tick(DeltaTime())) {
    Object().SetRotation(0);
    return;
  }
  float p = rotationProgress + DeltaTime() * rotationSpeed * static_cast<float>(direction);
  // The rest waits until the swing comes back through the middle, whichever way it is moving, so
  // the object does not jump upright from an extreme.
  if (shouldDelay && (direction > 0 ? p >= 0 : p <= 0)) {
    shouldDelay = false;
    Object().SetRotation(0);
    pause.Start(delayBetweenRotations);
  }
  if (p >= 1 || p <= -1) {
    p = std::clamp(p, -1.0f, 1.0f);
    ++completedRotations;
    direction = -direction;
    if (completedRotations >= rotationsBeforeDelay && delayBetweenRotations > 0) {
      completedRotations = 0;
      shouldDelay = true;
    }
  }
  rotationProgress = p;
  const auto angle = static_cast<float>(rotationAngle);
  // Maps p from -1..1 to the angle, slowing at both extremes: for 30 degrees, p = -1 gives -30, 0
  // gives 0, 0.5 gives about 20.6 and 1 gives 30.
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

Task<> FlyToAnimation::Fly() {
  for (;;) {
    // Without a start object, each flight sets off from wherever the object stands.
    if (startPositionObject) Object().SetWorldPosition(startPositionObject->WorldPosition());
    velocity = {0, 0};
    for (;;) {
      co_await WaitForEndOfFrame();
      // Checked anew every frame, since the target is held weakly and can vanish during the
      // flight.
      if (!exitTarget) co_return;
      const Vector2 target = exitTarget->WorldPosition();
      const Vector2 here = Object().WorldPosition();
      if (Distance(here, target) <= ARRIVAL_DISTANCE) break;
      const float dt = DeltaTime();
      Object().SetWorldPosition({SmoothDamp(here.x, target.x, velocity.x, SMOOTH_TIME, dt),
                                 SmoothDamp(here.y, target.y, velocity.y, SMOOTH_TIME, dt)});
    }
    // playOnce takes precedence over restartOnEnd: the object stays where it arrived, and neither
    // the delay nor the destruction follows.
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
