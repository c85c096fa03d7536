#pragma once

#include "engine/view.h"

namespace velmora {

// A shot on its way: it flies to what it was fired at, shows its impact there, may fly back, and then goes. What it
// does to the target was settled by the battle before it was fired.
class Projectile : public Component {
 public:
  void Bind(Binder& b) override;

  // The whole life of the shot, to its end; it is no longer travelling from the moment of its impact.
  Task<> FireAtTarget(Weak<SceneObject> targetToHit, bool showImpact);
  Task<> TravelToTarget(Vector2 endPosition);
  void ShowImpact(Vector2 position);
  void DidReachImpactKeyframe() { didReachImpactKeyframe = true; }
  // Whether the shot's own animation has played out.
  bool IsAnimatorPlaying() const;

  bool IsTravelling() const { return isTravelling; }
  const std::string& FireSFX() const { return fireSFX; }

  // Distance covered in each rendered frame, in steps of the fixed time step.
  float speed = 30;
  bool ReturnToSender = false;
  bool shouldNotRotate = false;
  // The shot stays where it appears, and its own animation marks the impact.
  bool shouldWaitForImpactKeyframe = false;

 protected:
  void OnCreated() override { isTravelling = true; }

 private:
  Task<> Life(Weak<SceneObject> targetToHit, bool showImpact);

  std::string fireSFX;
  TemplateRef onImpactPrefab;
  // The part of the shot that turns toward its target; the whole shot by default. A picture drawn above the shot's
  // origin turns about itself and so stays as high over the ground, whichever way it flies.
  Weak<SceneObject> body;
  Weak<Animator> animator;
  bool isTravelling = true;
  bool didReachImpactKeyframe = false;
};

}  // namespace velmora
