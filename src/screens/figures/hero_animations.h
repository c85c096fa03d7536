#pragma once

#include "engine/view.h"
#include "screens/figures/pickable_display_params.h"

namespace velmora {

class Ability;
class AvatarAnimationParams;
class Character;
class RenderChilderenColor;
enum class HeroActionResultType : int32_t;

// Drives the figure on or under its object, and moves that object. Its routines stop when the object is hidden.
class HeroAnimations : public Component {
 public:
  static constexpr char IS_NON_HUMAN_FLYER[] = "IsNonHumanFlyer";

  void Init(Ref<Character> hero);
  void ReloadAnimationParams();
  // Empty, with a warning, while there is no figure.
  Weak<AvatarAnimationParams> AnimationParams();

  void WalkingAnimation(bool isWalking) { GetAnimator().SetBool("isWalking", isWalking); }
  void SleepingAnimation(bool isSleeping) { GetAnimator().SetBool("isSleeping", isSleeping); }
  void CelebratingAnimation(bool isCelebrating) { GetAnimator().SetBool("IsCelebrating", isCelebrating); }
  void HeroTrainingAnimation(bool isTraining);
  void MiningAnimation(bool isMining, bool shouldToggleEquipment = true);
  void ToggleMiningEquipment(bool isOn);
  void ToggleDefaultEquipment(bool isOn) { ToggleMiningEquipment(!isOn); }
  // Null, or no sprite, gives the weapons back.
  void SetItemInHand(const PickableDisplayParams::DisplayParams* displayParams);

  void HeroSayHi() { Trigger("sayHi"); }
  void HeroCelebrateAnimation() { Trigger("Celebrate"); }
  void HeroVictoryAnimation() { Trigger("Victory"); }
  void HeroLevelUpAnimation() { Trigger("LevelUp"); }
  void HeroSacrificeAnimation() { Trigger("Sacrifice"); }
  void HeroRiseFromDeath();
  void HeroHitAnimation();
  void HeroHealAnimation() { ShowParticleEffect({0, 0, 0.65f}); }
  void TriggerReactionAnimation(HeroActionResultType heroActionResultType);
  void ShowParticleEffect(Color color);
  void HeroAbilityAnimation(const Ability& ability);
  void PassiveAction() { GetAnimator().Play("AttackMagicAction"); }

  void ToggleCannibal(bool isCannibal);
  // A ghost, or alive again.
  void HeroDead(bool isDead);
  // Falls, fades and then destroys this component's object.
  void HeroDiedAnimation();

  Task<> WaitForIdleAnimation();
  Task<> HeroDodgeAnimation() { return StartRoutine(Dodge()); }
  // Walks, flies or teleports, as the figure does.
  Task<> StartApproachToTarget(const std::vector<Weak<SceneObject>>& objectsPath);
  Task<> StartApproachToTarget(std::vector<Vector2> path) { return StartRoutine(Walk(std::move(path))); }
  void HeroMoveToPosition(Vector2 position) { StartApproachToTarget(std::vector{position}); }
  Task<> TeleportToTarget(Vector2 target) { return StartRoutine(Teleport(target)); }
  Task<> RestoreColorsAfterDelay(float delay);

  // May be empty for a figure that is only on show.
  Ref<Character> character;
  // False during a dodge, a walk or an attack.
  bool idle = true;
  bool attackKeyFrameWasSet = false;
  float walkSpeed = 1000;

 protected:
  void OnEnabled() override;

 private:
  Animator& GetAnimator();
  Weak<RenderChilderenColor> Colors();
  void Trigger(std::string_view name);
  void AttackAnimationKeyFrame() { attackKeyFrameWasSet = true; }
  Task<> Walk(std::vector<Vector2> path);
  Task<> MoveStraight(Vector2 target, float speed);
  Task<> Settle(Vector2 target);
  Task<> Dodge();
  Task<> Teleport(Vector2 target);
  Task<> Die();

  Weak<AvatarAnimationParams> animationParams;
};

}  // namespace velmora
