/*
 * Plays an item's flight into a target as one coroutine: an optional squash, then movement,
 * scaling and turning together, then the target's swell and return. Init must supply the target
 * before FlyTo is called, or FlyTo ends at once. Objects are held weakly, and the per-frame
 * callbacks check theirs before writing.
 */
#include "screens/ui/motion/fly_to_target_animation.h"

#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "screens/ui/motion/animation_utils.h"
#include "screens/ui/motion/scene_functions.h"

namespace velmora {

void FlyToTargetAnimation::Bind(Binder& b) {
  b("animatedObject", animatedObject);
  b("animatedRect", animatedRect);
  b("targetRect", targetRect);
  b("animationDuration", animationDuration);
  b("flightMovement", flightMovement);
  b("fly", fly);
  b("scale", scale);
  b("scalingPercent", scalingPercent);
  b("rotate", rotate);
  b("rotationAmount", rotationAmount);
  b("impact", impact);
  b("targetImpactCurveGrow", targetImpactCurveGrow);
  b("targetImpactCurveBack", targetImpactCurveBack);
  b("impactPercent", impactPercent);
  b("impactDuration", impactDuration);
  b("squash", squash);
  b.Optional("squashAnimation", squashAnimation);
  b("squashClip", squashClip);
}

void FlyToTargetAnimation::Init(IFlyTarget* target, Weak<engine::Camera> flightCamera) {
  if (!target) VortisanLogger::LogError("Fly target cannot be NULL!");
  flyTarget = target ? target->RectTransform() : nullptr;
  camera = std::move(flightCamera);
}

Task<> FlyToTargetAnimation::FlyTo() {
  if (!flyTarget || !targetRect || !animatedRect) co_return;
  // The marker stands over the target, in the flying item's space.
  targetRect->SetLocalPosition(TransformConversionHelper::Rect2Rect(flyTarget, targetRect, camera));

  // Awaited before the flight's starting values are read, so the item leaves from wherever the
  // squash left it.
  if (squash && squashAnimation && squashAnimation->HasState(squashClip)) co_await squashAnimation->Play(squashClip);

  // These motions share one duration and one curve, so they land together.
  std::vector<Task<>> tasks;
  const Weak<SceneObject> item = animatedRect;
  if (fly) {
    tasks.push_back(AnimationUtils::LerpBetweenValueRoutine(
        item->LocalPosition(), targetRect->LocalPosition(), animationDuration,
        [item](float x, float y) {
          if (item) item->SetLocalPosition({x, y});
        },
        flightMovement));
  }
  if (scale) {
    // The end scale is relative to the present one: an item at 0.8 with scalingPercent 0.5 ends at
    // 0.4.
    const float from = item->Scale().x;
    tasks.push_back(AnimationUtils::LerpBetweenValueRoutine(
        from, from * scalingPercent, animationDuration,
        [item](float value) {
          if (item) item->SetScale(value);
        },
        flightMovement));
  }
  if (rotate) {
    // The end angle is absolute: from 10 to a rotationAmount of 30 the item turns by 20.
    tasks.push_back(AnimationUtils::LerpBetweenValueRoutine(
        item->Rotation(), rotationAmount, animationDuration,
        [item](float value) {
          if (item) item->SetRotation(value);
        },
        flightMovement));
  }
  for (auto& task : tasks) co_await task;

  // The item is hidden before the target swells, and also when there is no impact to play.
  if (animatedObject) animatedObject->SetActive(false);
  if (!impact || !flyTarget) co_return;
  const Weak<SceneObject> target = flyTarget;
  // Kept so that the swell can be undone: from 1 the target grows to 1.3 at the default
  // impactPercent, then returns to 1.
  const float start = target->Scale().x;
  const auto swell = [target](float value) {
    if (target) target->SetScale(value);
  };
  co_await AnimationUtils::LerpBetweenValueRoutine(start, start * impactPercent, impactDuration, swell,
                                                   targetImpactCurveGrow);
  // The target may have gone during the swell, and its scale is read next.
  if (!target) co_return;
  co_await AnimationUtils::LerpBetweenValueRoutine(target->Scale().x, start, impactDuration, swell,
                                                   targetImpactCurveBack);
}

}  // namespace velmora
