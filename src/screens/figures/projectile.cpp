#include "screens/figures/projectile.h"

#include <cmath>

#include "core/async/frame_loop.h"
#include "engine/effects/particle_emitter.h"
#include "engine/render/sorting.h"

namespace velmora {

namespace {

constexpr float RADIANS_TO_DEGREES = 57.29578f;
// What an impact without particles of its own is given to play out.
constexpr float IMPACT_SECONDS = 1;

}  // namespace

void Projectile::Bind(Binder& b) {
  Component::Bind(b);
  b("speed", speed);
  b("fireSFX", fireSFX);
  b.Optional("onImpactPrefab", onImpactPrefab);
  b("ReturnToSender", ReturnToSender);
  b("shouldNotRotate", shouldNotRotate);
  b("shouldWaitForImpactKeyframe", shouldWaitForImpactKeyframe);
  b.Optional("body", body);
  b.Optional("animator", animator);
  b("DidReachImpactKeyframe", &Projectile::DidReachImpactKeyframe);
}

Task<> Projectile::FireAtTarget(Weak<SceneObject> targetToHit, bool showImpact) {
  // The shot's own routine: it lands and clears itself away even when the one who fired it is gone by then.
  return StartRoutine(Life(std::move(targetToHit), showImpact));
}

Task<> Projectile::Life(Weak<SceneObject> targetToHit, bool showImpact) {
  if (!Get<SortingGroup>() && targetToHit) {
    if (const auto targetSorting = targetToHit->GetInChildren<SortingGroup>())
      Object().Add<SortingGroup>()->SetSortingLayer(targetSorting->GetSortingLayer());
  }
  isTravelling = true;
  const Vector2 start = Object().WorldPosition();
  if (shouldWaitForImpactKeyframe) {
    co_await WaitUntil([this] { return didReachImpactKeyframe; });
    didReachImpactKeyframe = false;
  } else if (targetToHit) {
    co_await TravelToTarget(targetToHit->WorldPosition());
  }
  if (showImpact && onImpactPrefab) ShowImpact(Object().WorldPosition());
  isTravelling = false;
  if (ReturnToSender) co_await TravelToTarget(start);
  if (animator) co_await WaitUntil([this] { return !animator || IsAnimatorPlaying(); });
  Object().Destroy();
}

Task<> Projectile::TravelToTarget(Vector2 endPosition) {
  Vector2 position = Object().WorldPosition();
  if (!shouldNotRotate && position != endPosition) {
    const Vector2 toEnd = endPosition - position;
    (body ? *body : Object()).SetRotation(std::atan2(toEnd.y, toEnd.x) * RADIANS_TO_DEGREES);
  }
  // A step of the fixed time step in each rendered frame: the flight takes as many frames at any frame rate.
  const float step = speed * FrameLoop::FIXED_DELTA_TIME;
  while (position != endPosition) {
    position = MoveTowards(position, endPosition, step);
    Object().SetWorldPosition(position);
    co_await NextFrame();
  }
}

void Projectile::ShowImpact(Vector2 position) {
  const auto impact = Instantiate(onImpactPrefab, Object().Parent());
  impact->SetWorldPosition(position);
  impact->SetRotation(0);
  // As large as the shot: a close-up's shots are large.
  impact->SetScale(Object().Scale());
  if (const auto sorting = Get<SortingGroup>()) {
    impact->GetOrAdd<SortingGroup>()->SetSorting(sorting->GetSortingLayer(), sorting->SortingOrder() + 3);
  }
  const auto particles = impact->GetInChildren<ParticleEmitter>();
  impact->DestroyAfter(particles ? particles->Duration() : IMPACT_SECONDS);
}

bool Projectile::IsAnimatorPlaying() const { return animator->NormalizedTime() > 1 && !animator->IsInTransition(); }

}  // namespace velmora
