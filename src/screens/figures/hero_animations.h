#pragma once

#include <optional>

#include "engine/view.h"
#include "game/data/enums/ability_types.h"
#include "screens/figures/pickable_display_params.h"

namespace velmora {

class Ability;
class AvatarAnimationParams;
class Character;
class IBattleBoard;
class RenderChilderenColor;
struct HeroAction;
enum class HeroActionResultType : int32_t;

// Drives the figure on or under its object, and moves that object. Its routines stop when the object is hidden.
class HeroAnimations : public Component {
 public:
  static constexpr char IS_NON_HUMAN_FLYER[] = "IsNonHumanFlyer";
  static constexpr int32_t BOMBARDMENT_PROJECTILE_COUNT = 10;
  static constexpr float BOMBARDMENT_MIN_DELAY_BETWEEN_PROJECTILES_SEC = 0.05f;
  static constexpr float BOMBARDMENT_MAX_DELAY_BETWEEN_PROJECTILES_SEC = 0.30f;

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

  // The attack of one action, up to the moment it has struck: a blow at its key frame, a volley once its shots have
  // landed. The figure may still be moving then; wait for its rest afterwards. The board is needed only by the effects
  // of a summons on its tiles and by a bombardment, which are left out without it.
  Task<> HeroAttackAnimation(Ref<HeroAction> action, Weak<SceneObject> target, Weak<IBattleBoard> board);
  Task<> HeroAttackAnimation(Ref<HeroAction> action, std::vector<Weak<SceneObject>> targets, Weak<IBattleBoard> board);
  // The figure's key frame: the moment its blow lands or its shots leave, heard once per attack.
  void attackAnimationKeyFrame();
  Task<> FireProjectileNormal(std::vector<Weak<SceneObject>> targets, AbilityRangeType rangeType,
                              AbilityType abilityType, bool showImpact);
  Task<> FireProjectileSpawnOnEnemy(std::vector<Weak<SceneObject>> targets, AbilityRangeType rangeType,
                                    AbilityType abilityType, bool showImpact);
  // From `startingPosition`, or from each target itself; a chain leaps from target to target.
  Task<> FireProjectile(std::vector<Weak<SceneObject>> targets, AbilityRangeType rangeType, AbilityType abilityType,
                        bool showImpact, std::optional<Vector2> startingPosition, bool shouldCopySortingGroup);
  // Shells that fall on random tiles of the board, whatever the action aims at.
  Task<> FireBombardment(Weak<IBattleBoard> board);
  Task<> HeroDodgeAnimation() { return StartRoutine(Dodge()); }
  // Walks, flies or teleports, as the figure does.
  Task<> StartApproachToTarget(const std::vector<Weak<SceneObject>>& objectsPath);
  Task<> StartApproachToTarget(std::vector<Vector2> path) { return StartRoutine(Walk(std::move(path))); }
  void HeroMoveToPosition(Vector2 position) { StartApproachToTarget(std::vector{position}); }
  Task<> TeleportToTarget(Vector2 target) { return StartRoutine(Teleport(target)); }

  // May be empty for a figure that is only on show.
  Ref<Character> character;
  // False during a dodge, a walk or an attack.
  bool idle = true;
  bool attackKeyFrameWasSet = false;
  // The attack whose key frame is awaited.
  Ref<HeroAction> action;
  float walkSpeed = 1000;

 protected:
  void OnEnabled() override;

 private:
  Animator& GetAnimator();
  Weak<RenderChilderenColor> Colors();
  void Trigger(std::string_view name);
  Task<> Attack(Ref<HeroAction> attack, std::vector<Weak<SceneObject>> targets, Weak<IBattleBoard> board);
  Task<> Volley(std::vector<Weak<SceneObject>> targets, AbilityRangeType rangeType, AbilityType abilityType,
                bool showImpact, std::optional<Vector2> startingPosition, bool shouldCopySortingGroup);
  Task<> Bombard(Weak<IBattleBoard> board);
  Task<> WaitForKeyFrame();
  Task<> Walk(std::vector<Vector2> path);
  Task<> MoveStraight(Vector2 target, float speed);
  Task<> Settle(Vector2 target);
  Task<> Dodge();
  Task<> Teleport(Vector2 target);
  Task<> Die();

  Weak<AvatarAnimationParams> animationParams;
};

}  // namespace velmora
