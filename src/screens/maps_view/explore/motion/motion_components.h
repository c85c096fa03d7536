#pragma once

#include <cstdint>

#include "engine/view.h"

// Small components that move an object by themselves, set up in its template: markers over tiles, effects and
// arrows. Their times are seconds of game time.
namespace velmora {

namespace engine {
class ComponentRegistry;
}

VELMORA_ENUM(BounceDirection, Vertical = 0, Horizontal = 1);
VELMORA_ENUM(RotationDirection, Clockwise = 0, CounterClockwise = 1);

// The rest that a repeating motion takes between its rounds.
class MotionPause {
 public:
  void Start(float seconds) { left = seconds; }
  void Stop() { left = 0; }
  bool IsOn() const { return left > 0; }
  // Counts the time down; true while the rest goes on.
  bool Tick(float deltaTime) {
    if (left <= 0) return false;
    left -= deltaTime;
    return true;
  }

 private:
  float left = 0;
};

// Slides back and forth from where it stands, by `bounceRange` along one axis, resting at each end for the overshoot.
class Bounce : public Component {
 public:
  void Bind(Binder& b) override;

  // Where it stands now becomes the start.
  void ResetStartPosition();
  void RestartAnimation();
  // Bounces about that object as it moves.
  void SetSticky(Weak<SceneObject> target) { stickTo = std::move(target); }

 protected:
  void OnStarted() override;
  void OnDisabled() override;
  void FixedUpdate() override;

 private:
  float bounceRange = 0;
  float bounceSpeed = 1;
  BounceDirection bounceDirection = BounceDirection::Vertical;
  Vector2 startPosition;
  float t = 0;
  float direction = 1;
  Weak<SceneObject> stickTo;
  bool isInitialized = false;
};

// Pulses its scale: each cycle grows to the largest, shrinks to the smallest and grows back to the middle, where it
// pauses before the next. A finite one ends at the middle scale.
class ShrinkAndGrow : public Component {
 public:
  void Bind(Binder& b) override;
  void ResetFields();
  bool IsFinished() const { return isFinished; }
  int32_t CompletedCycles() const { return completedCycles; }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void Update() override;

 private:
  float minScale = 0.9f;
  float maxScale = 1.1f;
  float speed = 1;
  int32_t numberOfCycles = 1;
  float delayBetweenCycles = 1;
  bool isInfinite = true;

  float direction = 1;
  float t = 0;
  int32_t completedCycles = 0;
  bool isAtMaxScale = false;
  bool isFinished = false;
  bool shouldDelay = false;
  MotionPause pause;
};

// Full turns, `rotationSpeed` a second, with a pause after each.
class Rotate : public Component {
 public:
  void Bind(Binder& b) override;
  int32_t CompletedRotations() const { return completedRotations; }

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  float rotationSpeed = 1;
  RotationDirection rotationDirection = RotationDirection::Clockwise;
  int32_t rotationsCount = 1;
  bool infiniteRotation = true;
  float delayBetweenRotations = 1;
  bool isEasedMotion = false;

  int32_t direction = -1;
  float rotationProgress = 0;
  int32_t completedRotations = 0;
  MotionPause pause;
};

// Rocks between -`rotationAngle` and +`rotationAngle` degrees, and rests upright after every
// `rotationsBeforeDelay` swings.
class Wiggle : public Component {
 public:
  void Bind(Binder& b) override;
  bool IsDelaying() const { return pause.IsOn(); }

 protected:
  void OnDisabled() override;
  void Update() override;

 private:
  float rotationSpeed = 5;
  int32_t rotationAngle = 30;
  float delayBetweenRotations = 1;
  int32_t rotationsBeforeDelay = 2;

  int32_t direction = 1;
  float rotationProgress = 0;
  int32_t completedRotations = 0;
  bool shouldDelay = false;
  MotionPause pause;
};

// Flies to its target, easing in, each time it is enabled; then stays, starts again or is gone.
class FlyToAnimation : public Component {
 public:
  // Closer than this to the target, in the units of world positions, it has arrived.
  static constexpr float ARRIVAL_DISTANCE = 30;
  static constexpr float SMOOTH_TIME = 0.15f;

  void Bind(Binder& b) override;

 protected:
  void OnEnabled() override;

 private:
  Task<> Fly();

  Weak<SceneObject> exitTarget;
  Weak<SceneObject> startPositionObject;
  float delayAtEnd = 0;
  bool restartOnEnd = false;
  bool playOnce = false;
  Vector2 velocity;
};

// The ones that the explore scene's templates use; FlyToAnimation is registered by the screen that first shows it.
void RegisterMotionComponents(engine::ComponentRegistry& views);

}  // namespace velmora
