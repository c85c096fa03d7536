#include "screens/figures/hero_animations.h"

#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/random/game_random.h"
#include "engine/effects/particle_emitter.h"
#include "game/battle/actions/hero_action_result.h"
#include "game/data/artifacts/artifact_scheme_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_looks.h"
#include "screens/figures/hero_effects.h"

namespace velmora {

namespace {

constexpr float STRIDE_SPEED = 16;
constexpr float DODGE_SPEED = 28;
constexpr float DODGE_DISTANCE = 0.5f;
constexpr float ARRIVAL_DISTANCE = 0.01f;
constexpr float SETTLE_SECONDS = 0.1f;
constexpr float TELEPORT_FADE_SPEED = 4;
constexpr float DEATH_SECONDS = 1.2f;
constexpr Color BLOOD{1, 0, 0};

}  // namespace

void HeroAnimations::Init(Ref<Character> hero) {
  character = std::move(hero);
  ReloadAnimationParams();
}

void HeroAnimations::OnEnabled() {
  if (animationParams) ReloadAnimationParams();
}

Weak<AvatarAnimationParams> HeroAnimations::AnimationParams() {
  if (animationParams) return animationParams;
  animationParams = Object().GetInChildren<AvatarAnimationParams>();
  if (!animationParams) {
    VortisanLogger::LogWarning("Can't find animator for HeroAnimations");
    return {};
  }
  animationParams->onAttackKeyFrame.Add(this, &HeroAnimations::AttackAnimationKeyFrame);
  ReloadAnimationParams();
  return animationParams;
}

Animator& HeroAnimations::GetAnimator() { return *AnimationParams()->Get<Animator>(); }

Weak<RenderChilderenColor> HeroAnimations::Colors() {
  return AnimationParams()->Object().GetOrAdd<RenderChilderenColor>();
}

void HeroAnimations::ReloadAnimationParams() {
  // Finding the figure reloads them.
  if (!animationParams) return void(AnimationParams());
  Animator& animator = GetAnimator();
  animator.SetBool("Crossbow", animationParams->IsCrossbow());
  animator.SetBool("ThrowingWeapon", animationParams->ThrowingWeapon());
  animator.SetInteger("DeathType", animationParams->DeathTypeIntValue());
  animator.SetBool(IS_NON_HUMAN_FLYER, animationParams->IsNonHumanFlyer());
  if (!character) return VortisanLogger::LogWarning("Tried reloading animation params without having a character");
  animator.SetInteger("baseId", character->BaseId());
}

void HeroAnimations::Trigger(std::string_view name) {
  WalkingAnimation(false);
  GetAnimator().SetTrigger(name);
}

void HeroAnimations::HeroTrainingAnimation(bool isTraining) {
  WalkingAnimation(false);
  GetAnimator().SetBool("Training", isTraining);
}

void HeroAnimations::MiningAnimation(bool isMining, bool shouldToggleEquipment) {
  Animator& animator = GetAnimator();
  if (animator.GetBool("isMining") == isMining) return;
  ToggleMiningEquipment(isMining && shouldToggleEquipment);
  animator.SetBool("isMining", isMining);
  animator.SetFloat("MiningCycleOffset", GameRandom::NextFloat(0, 1));
}

void HeroAnimations::ToggleMiningEquipment(bool isOn) {
  AnimationParams()->ToggleDefaultEquipment(!isOn);
  animationParams->ToggleMiningEquipment(isOn);
}

void HeroAnimations::SetItemInHand(const PickableDisplayParams::DisplayParams* displayParams) {
  displayParams && displayParams->sprite ? AnimationParams()->ShowItemInHand(*displayParams)
                                         : AnimationParams()->HideItemInHand();
}

void HeroAnimations::HeroRiseFromDeath() {
  GetAnimator().SetBool("isDead", false);
  Trigger("RiseFromLayingDown");
}

void HeroAnimations::HeroHitAnimation() {
  Trigger("Hit");
  ShowParticleEffect(BLOOD);
}

void HeroAnimations::TriggerReactionAnimation(HeroActionResultType heroActionResultType) {
  switch (heroActionResultType) {
    case HeroActionResultType::Standard:
      return HeroHitAnimation();
    case HeroActionResultType::Miss:
      return Trigger("ReactionMiss");
    case HeroActionResultType::Critical:
      return Trigger("ReactionCritical");
    case HeroActionResultType::Blocked:
      return Trigger("ReactionBlock");
  }
}

void HeroAnimations::ShowParticleEffect(Color color) {
  const auto particles = Get<ParticleEmitter>();
  if (!particles) return;
  particles->SetColor(color);
  particles->Play();
}

void HeroAnimations::HeroAbilityAnimation(const Ability& ability) {
  WalkingAnimation(ability.IsMoveAbility());
  if (ability.IsMoveAbility()) return;
  if (ability.IsPassive()) return PassiveAction();
  if (!character) return VortisanLogger::LogError("Can't play an attack animation without a hero");
  if (const auto effects = Get<HeroParticleEffects>()) effects->PlayEffectOnSelf(ability.SelfEffectId(), true);

  const ArtifactSchemeData* scheme = character->ArtifactScheme();
  const ArtifactTypes weapon = character->GetArtifactTypeForPosition(ArtifactPositions::LHand);
  Animator& animator = GetAnimator();
  animator.SetBool("dualWeapons", scheme && scheme->IsDualWeapon());
  animator.SetBool("ThrowingWeapon", weapon == ArtifactTypes::Throwing || animationParams->ThrowingWeapon());
  animator.SetInteger("abilityId", ability.Id());
  animator.SetInteger("currAbility", static_cast<int>(ability.GetAbilityType()));
  animator.SetInteger("weaponType", static_cast<int>(weapon));
  animator.SetTrigger("startAbility");
  animator.SetInteger("customAnimation", static_cast<int>(animationParams->CustomAnimation()));
}

void HeroAnimations::ToggleCannibal(bool isCannibal) { Colors()->ToggleCannibal(isCannibal); }

void HeroAnimations::HeroDead(bool isDead) {
  WalkingAnimation(false);
  if (const auto own = Get<AvatarAnimationParams>(); own && own->ShouldShowGhostTrail(isDead)) {
    own->ActivateGhostTrail(isDead);
    for (const auto& leg : own->Legs()) leg->SetActive(!isDead);
  }
  Colors()->ToggleGhost(isDead);
}

void HeroAnimations::HeroDiedAnimation() {
  ShowParticleEffect(BLOOD);
  GetAnimator().SetBool("isDead", true);
  Trigger("Died");
  StartRoutine(Die());
}

Task<> HeroAnimations::Die() {
  co_await NextFrame();
  const auto effects = Get<HeroParticleEffects>();
  if (effects && animationParams->HasDeathEffect()) {
    effects->PlayEffect(animationParams->DeathEffectPrefab(), true);
    if (animationParams->WithDeathFadeOut()) Colors()->FadeOut();
    co_await WaitSeconds(std::max(effects->CurrentEffectDurationSeconds(), DEATH_SECONDS));
  } else {
    co_await WaitSeconds(DEATH_SECONDS);
    if (animationParams->WithDeathFadeOut()) co_await Colors()->FadeOut();
  }
  Object().Destroy();
}

Task<> HeroAnimations::WaitForIdleAnimation() {
  co_await WaitForEndOfFrame();
  while (GetAnimator().StateTag() != "Idle" || GetAnimator().HasPendingTrigger()) co_await NextFrame();
}

Task<> HeroAnimations::RestoreColorsAfterDelay(float delay) {
  return After(delay, [this] { Colors()->RestoreOriginalColors(); });
}

Task<> HeroAnimations::StartApproachToTarget(const std::vector<Weak<SceneObject>>& objectsPath) {
  std::vector<Vector2> path;
  for (const auto& object : objectsPath) path.push_back(object->WorldPosition());
  const bool teleports = AnimationParams()->CurrentMovementType() == FigureMovementType::Teleport && !path.empty();
  return teleports ? TeleportToTarget(path.back()) : StartApproachToTarget(std::move(path));
}

Task<> HeroAnimations::Walk(std::vector<Vector2> path) {
  idle = false;
  WalkingAnimation(true);
  const auto sounds = Get<HeroSFX>();
  if (sounds) sounds->StartWalking();
  const auto facing = Object().GetInChildren<LookAtDirections>();
  for (const Vector2 point : path) {
    if (facing) facing->LookAtNextPosition(point);
    co_await StartRoutine(point == path.back() ? Settle(point) : MoveStraight(point, STRIDE_SPEED));
  }
  if (sounds) sounds->StopWalking();
  WalkingAnimation(false);
  idle = true;
}

Task<> HeroAnimations::MoveStraight(Vector2 target, float speed) {
  for (Vector2 position = Object().WorldPosition(); position != target;) {
    position = MoveTowards(position, target, speed * DeltaTime());
    Object().SetWorldPosition(position);
    co_await NextFrame();
  }
}

Task<> HeroAnimations::Settle(Vector2 target) {
  const Vector2 direction = (Object().WorldPosition() - target).Normalized();
  float velocity = 0;
  for (float left = Distance(Object().WorldPosition(), target); left > ARRIVAL_DISTANCE;) {
    left = std::max(Mathf::SmoothDamp(left, 0, velocity, SETTLE_SECONDS, DeltaTime()), left - walkSpeed * DeltaTime());
    Object().SetWorldPosition(target + direction * left);
    co_await NextFrame();
  }
}

Task<> HeroAnimations::Dodge() {
  idle = false;
  const Vector2 home = Object().WorldPosition();
  // A draw of the picture alone: the battle's own draws must not depend on what is shown.
  const float side = GameRandom::Secondary().Next(0, 100) < 50 ? -DODGE_DISTANCE : DODGE_DISTANCE;
  co_await StartRoutine(MoveStraight(home + Vector2{side, 0}, DODGE_SPEED));
  co_await StartRoutine(MoveStraight(home, STRIDE_SPEED));
  idle = true;
}

Task<> HeroAnimations::Teleport(Vector2 target) {
  Colors()->speed = TELEPORT_FADE_SPEED;
  co_await Colors()->FadeOut();
  Object().SetWorldPosition(target);
  co_await Colors()->FadeIn();
}

}  // namespace velmora
