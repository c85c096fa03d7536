#pragma once

#include "core/math/animation_curve.h"
#include "engine/view.h"

namespace velmora {

namespace engine {
class Animator;
class Camera;
}  // namespace engine

// Something on the HUD that items fly into.
class IFlyTarget {
 public:
  virtual ~IFlyTarget() = default;
  virtual Weak<SceneObject> TargetObject() const = 0;
  // The rectangle that the item lands on and that swells as it arrives.
  virtual Weak<SceneObject> RectTransform() const = 0;
};

// Makes an item fly across the screen into a target, shrinking and turning on the way, and then makes the target swell
// as if it received it.
class FlyToTargetAnimation : public Component {
 public:
  void Bind(Binder& b) override;
  // Without a camera the item and the target share the screen's space.
  void Init(IFlyTarget* flyTarget, Weak<engine::Camera> camera = {});
  // Ends early, and quietly, when the component goes.
  Task<> FlyTo();

  Weak<SceneObject> animatedObject;
  Weak<SceneObject> animatedRect;
  Weak<SceneObject> targetRect;
  float animationDuration = 0.6f;
  AnimationCurve flightMovement = AnimationCurve::EaseInOut(0, 0, 1, 1);
  bool fly = true;
  bool scale = true;
  float scalingPercent = 0.5f;
  bool rotate = true;
  float rotationAmount = 30;
  bool impact = true;
  AnimationCurve targetImpactCurveGrow = AnimationCurve::EaseInOut(0, 0, 1, 1);
  AnimationCurve targetImpactCurveBack = AnimationCurve::EaseInOut(0, 0, 1, 1);
  float impactPercent = 1.3f;
  float impactDuration = 0.3f;
  bool squash = true;
  Weak<engine::Animator> squashAnimation;
  std::string squashClip = "Squash";

 private:
  // The target's rectangle, read once: the target may go before its item lands.
  Weak<SceneObject> flyTarget;
  Weak<engine::Camera> camera;
};

}  // namespace velmora
