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
  // When it last moved, for the pace of ambient loops.
  double movedAt = -1;
  Weak<SceneObject> stickTo;
  bool isInitialized = false;
};

// A motion that goes in rounds: its pace, how many rounds (or rounds without end), the rest between them, and where the
// round under way stands. Each kind names the settings in its own words.
class RepeatingMotion : public Component {
 protected:
  struct Names {
    const char* speed;
    const char* count;
    const char* delay;
    const char* isInfinite;
  };
  void BindRounds(Binder& b, const Names& names);
  // Back to the start of the first round, heading `towards`.
  void ResetRounds(int32_t towards);

  float speed = 1;
  int32_t count = 1;
  float delay = 1;
  bool isInfinite = true;

  int32_t direction = 1;
  float progress = 0;
  int32_t completed = 0;
  MotionPause pause;
};

// Pulses its scale: each cycle grows to the largest, shrinks to the smallest and grows back to the middle, where it
// pauses before the next. A finite one ends at the middle scale.
class ShrinkAndGrow : public RepeatingMotion {
 public:
  void Bind(Binder& b) override;
  void ResetFields();
  bool IsFinished() const { return isFinished; }
  int32_t CompletedCycles() const { return completed; }

 protected:
  void OnEnabled() override;
  void Update() override;

 private:
  float minScale = 0.9f;
  float maxScale = 1.1f;
  bool isAtMaxScale = false;
  bool isFinished = false;
  bool shouldDelay = false;
};

// Full turns, `rotationSpeed` a second, with a pause after each.
class Rotate : public RepeatingMotion {
 public:
  void Bind(Binder& b) override;
  int32_t CompletedRotations() const { return completed; }

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  RotationDirection rotationDirection = RotationDirection::Clockwise;
  bool isEasedMotion = false;
};

// Rocks between -`rotationAngle` and +`rotationAngle` degrees, and rests upright after every
// `rotationsBeforeDelay` swings.
class Wiggle : public RepeatingMotion {
 public:
  Wiggle() {
    speed = 5;
    count = 2;
  }
  void Bind(Binder& b) override;
  bool IsDelaying() const { return pause.IsOn(); }

 protected:
  void OnDisabled() override;
  void Update() override;

 private:
  int32_t rotationAngle = 30;
  bool shouldDelay = false;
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
