/*
 * Plays what a hero does on the figure beneath its object: animator parameters and triggers for
 * poses, and routines for walking, attacks, shots and death. An attack sets the animator going and
 * then waits for attackAnimationKeyFrame, which the figure's event calls, to raise
 * `attackKeyFrameWasSet`; shots leave after that wait or its time limit. `idle` is false while an
 * attack, a walk or a dodge runs. The figure is looked up on first use by AnimationParams, which
 * also subscribes to its key frames.
 */
#include "screens/figures/hero_animations.h"

#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/random/game_random.h"
#include "core/text/format.h"
#include "engine/effects/particle_emitter.h"
#include "engine/render/sorting.h"
#include "game/battle/actions/hero_action.h"
#include "game/battle/actions/hero_action_result.h"
#include "game/battle/board/battle_hex.h"
#include "game/data/artifacts/artifact_scheme_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_looks.h"
#include "screens/figures/hero_effects.h"
#include "screens/figures/i_battle_board.h"
#include "screens/figures/projectile.h"
#include "screens/ui/motion/animator_extension_methods.h"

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
// A blow that never reaches its key frame gives up waiting after this long.
constexpr double MELEE_KEY_FRAME_SECONDS = 1;
// Every figure's shooting and casting lets fly at its key frame. Should a reaction cut one short, the shots leave
// after this long, so that the battle is never left waiting.
constexpr double VOLLEY_KEY_FRAME_SECONDS = 3;
constexpr float BOMBARDMENT_HALF_WIDTH = 6;
constexpr float BOMBARDMENT_HEIGHT = 10;

}  // namespace

void HeroAnimations::Init(Ref<Character> hero) {
  character = std::move(hero);
  ReloadAnimationParams();
}

void HeroAnimations::OnEnabled() {
  if (animationParams) ReloadAnimationParams();
}

Weak<AvatarAnimationParams> HeroAnimations::AnimationParams() {
  // The reference is weak: once the figure is gone, the next call looks for another and subscribes
  // to that one's key frames.
  if (animationParams) return animationParams;
  animationParams = Object().GetInChildren<AvatarAnimationParams>();
  if (!animationParams) {
    VortisanLogger::LogWarning("Can't find animator for HeroAnimations");
    return {};
  }
  animationParams->onAttackKeyFrame.Add(this, &HeroAnimations::attackAnimationKeyFrame);
  // The field must be set by now: ReloadAnimationParams calls back here, directly or through
  // GetAnimator, and would never end otherwise.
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
  // Only some figures' controllers have these two.
  if (HasParameter(animator, "Crossbow")) animator.SetBool("Crossbow", animationParams->IsCrossbow());
  animator.SetBool("ThrowingWeapon", animationParams->ThrowingWeapon());
  animator.SetInteger("DeathType", animationParams->DeathTypeIntValue());
  if (HasParameter(animator, IS_NON_HUMAN_FLYER))
    animator.SetBool(IS_NON_HUMAN_FLYER, animationParams->IsNonHumanFlyer());
  // Everything above comes from the figure alone, so it is set even when there is no hero yet.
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
  // A repeated call changes nothing, so the cycle offset is not drawn again halfway through.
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

// Of these, only a standard hit goes on to spray blood; the others play their animation alone.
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
  // A move ability turns the walk on and needs nothing more; the others stop it before they start.
  WalkingAnimation(ability.IsMoveAbility());
  if (ability.IsMoveAbility()) return;
  if (ability.IsPassive()) return PassiveAction();
  if (!character) return VortisanLogger::LogError("Can't play an attack animation without a hero");
  if (const auto effects = Get<HeroParticleEffects>()) effects->PlayEffectOnSelf(ability.SelfEffectId(), true);

  const ArtifactSchemeData* scheme = character->ArtifactScheme();
  const ArtifactTypes weapon = character->GetArtifactTypeForPosition(ArtifactPositions::LHand);
  Animator& animator = GetAnimator();
  animator.SetBool("dualWeapons", scheme && scheme->IsDualWeapon());
  // Overrides what ReloadAnimationParams set: a figure that is no thrower itself still becomes one
  // with a throwing weapon in hand.
  animator.SetBool("ThrowingWeapon", weapon == ArtifactTypes::Throwing || animationParams->ThrowingWeapon());
  animator.SetInteger("abilityId", ability.Id());
  animator.SetInteger("currAbility", static_cast<int>(ability.GetAbilityType()));
  animator.SetInteger("weaponType", static_cast<int>(weapon));
  animator.SetTrigger("startAbility");
  animator.SetInteger("customAnimation", static_cast<int>(animationParams->CustomAnimation()));
}

// Shares one material with ToggleGhost, so the later call of the two decides what is shown.
void HeroAnimations::ToggleCannibal(bool isCannibal) { Colors()->ToggleCannibal(isCannibal); }

void HeroAnimations::HeroDead(bool isDead) {
  WalkingAnimation(false);
  // Looks at this very object, not beneath it as AnimationParams does, so a figure that sits below
  // gets the ghost material but no trail.
  if (const auto own = Get<AvatarAnimationParams>(); own && own->ShouldShowGhostTrail(isDead)) {
    own->ActivateGhostTrail(isDead);
    for (const auto& leg : own->Legs()) {
      if (!leg) {
        VortisanLogger::LogWarning("Missing GameObject in character legs for: " + Object().Name());
        continue;
      }
      leg->SetActive(!isDead);
    }
  }
  Colors()->ToggleGhost(isDead);
}

void HeroAnimations::HeroDiedAnimation() {
  ShowParticleEffect(BLOOD);
  GetAnimator().SetBool("isDead", true);
  Trigger("Died");
  // Not awaited: the caller goes on while Die runs and finally destroys the object.
  StartRoutine(Die());
}

Task<> HeroAnimations::Die() {
  co_await NextFrame();
  const auto effects = Get<HeroParticleEffects>();
  if (effects && animationParams->HasDeathEffect()) {
    effects->PlayEffect(animationParams->DeathEffectPrefab(), true);
    if (animationParams->WithDeathFadeOut()) Colors()->FadeOut();
    // The fade runs alongside the effect, and the longer time counts: an effect of 0.5 seconds
    // still waits 1.2, one of 2 seconds waits 2.
    co_await WaitSeconds(std::max(effects->CurrentEffectDurationSeconds(), DEATH_SECONDS));
  } else {
    co_await WaitSeconds(DEATH_SECONDS);
    // With no effect to cover it, the fade comes after the wait and must end before the object
    // goes.
    if (animationParams->WithDeathFadeOut()) co_await Colors()->FadeOut();
  }
  Object().Destroy();
}

// Being in the idle state is not enough: a trigger that was set but not yet taken still leaves the
// animator there, so pending ones are checked too.
Task<> HeroAnimations::WaitForIdleAnimation() {
  co_await WaitForEndOfFrame();
  while (GetAnimator().StateTag() != "Idle" || GetAnimator().HasPendingTrigger()) co_await NextFrame();
}

void HeroAnimations::attackAnimationKeyFrame() {
  attackKeyFrameWasSet = true;
  // Taking the action out means that a second key frame in the same attack plays no second sound.
  const Ref<HeroAction> struck = std::exchange(action, {});
  const auto sounds = Get<HeroSFX>();
  if (!struck || !sounds) return;
  if (struck->actionResult.DidHit()) {
    sounds->PlayAbilityEffect(struck->ability->SoundEffectId());
  } else {
    sounds->Miss();
  }
}

Task<> HeroAnimations::HeroAttackAnimation(Ref<HeroAction> attack, Weak<SceneObject> target, Weak<IBattleBoard> board) {
  // An empty target still makes a list of one, so the attack is played; Volley skips the target.
  return HeroAttackAnimation(std::move(attack), std::vector{std::move(target)}, std::move(board));
}

Task<> HeroAnimations::HeroAttackAnimation(Ref<HeroAction> attack, std::vector<Weak<SceneObject>> targets,
                                           Weak<IBattleBoard> board) {
  return StartRoutine(Attack(std::move(attack), std::move(targets), std::move(board)));
}

Task<> HeroAnimations::Attack(Ref<HeroAction> attack, std::vector<Weak<SceneObject>> targets,
                              Weak<IBattleBoard> board) {
  if (targets.empty() || !attack) co_return;
  idle = false;
  // Cleared before the animation starts, so that a key frame left from an earlier blow does not
  // count for this one.
  attackKeyFrameWasSet = false;
  action = attack;
  const Ability& ability = *attack->ability;
  const auto facing = Object().GetInChildren<LookAtDirections>();
  if (facing && targets.front() && targets.front() != &Object())
    facing->LookAtNextPosition(targets.front()->WorldPosition());
  HeroAbilityAnimation(ability);
  const AbilityType type = ability.GetAbilityType();
  if (type == AbilityType::Melee) {
    // Only melee waits here; shots wait in their own routines. The flag stays raised when the key
    // frame came in time, so a melee ability that also fires does not wait again.
    for (double waited = 0; !attackKeyFrameWasSet && waited < MELEE_KEY_FRAME_SECONDS; waited += DeltaTime())
      co_await NextFrame();
  } else if (type == AbilityType::Spawn && board) {
    // The newcomers appear out of the ability's effect, each on its own tile.
    if (const auto effects = Get<HeroParticleEffects>()) {
      for (const Ref<Character>& spawned : attack->spawnedObjects) {
        // A newcomer without a place on the map, or whose place the board lacks, gets no effect.
        const BattleHex* at = spawned->mapPosition.Get();
        if (SceneObject* const place = at ? board->PlaceAt(*at) : nullptr)
          effects->PlayEffectOnObject(ability.TargetEffectId(), place);
      }
    }
  }
  const bool didHit = attack->actionResult.DidHit();
  const auto params = AnimationParams();
  switch (ability.AnimationType()) {
    case AbilityAnimationType::OnEnemy:
      co_await FireProjectileSpawnOnEnemy(targets, ability.RangeType(), type, didHit);
      break;
    case AbilityAnimationType::Bombardment:
      // A close-up has no board to shell: the cast alone is shown there.
      if (board) co_await FireBombardment(board);
      break;
    case AbilityAnimationType::Normal:
      // Shots, spells and ally boosts fire only if the figure has a projectile for them; otherwise
      // the attack ends here without a further wait.
      if (params && ((ability.IsShotOrSpell() && params->HasProjectile(false)) ||
                     (type == AbilityType::BoostAlly && params->HasProjectile(true)))) {
        co_await FireProjectileNormal(targets, ability.RangeType(), type, didHit);
      }
      break;
    default:
      throw std::out_of_range(
          Format("Unknown ability animation type {0}", static_cast<int32_t>(ability.AnimationType())));
  }
  idle = true;
}

Task<> HeroAnimations::FireProjectileNormal(std::vector<Weak<SceneObject>> targets, AbilityRangeType rangeType,
                                            AbilityType abilityType, bool showImpact) {
  // Shots start where the hero stands at this call, except that a chain's later ones start at the
  // target before.
  return FireProjectile(std::move(targets), rangeType, abilityType, showImpact, Object().WorldPosition(), false);
}

Task<> HeroAnimations::FireProjectileSpawnOnEnemy(std::vector<Weak<SceneObject>> targets, AbilityRangeType rangeType,
                                                  AbilityType abilityType, bool showImpact) {
  // Without a starting position a shot appears on its target; in a chain only the first one does.
  return FireProjectile(std::move(targets), rangeType, abilityType, showImpact, std::nullopt, true);
}

Task<> HeroAnimations::FireProjectile(std::vector<Weak<SceneObject>> targets, AbilityRangeType rangeType,
                                      AbilityType abilityType, bool showImpact, std::optional<Vector2> startingPosition,
                                      bool shouldCopySortingGroup) {
  return StartRoutine(
      Volley(std::move(targets), rangeType, abilityType, showImpact, startingPosition, shouldCopySortingGroup));
}

Task<> HeroAnimations::WaitForKeyFrame() {
  for (double waited = 0; !attackKeyFrameWasSet && waited < VOLLEY_KEY_FRAME_SECONDS; waited += DeltaTime())
    co_await NextFrame();
  // Lowered again, so the next wait needs a new key frame.
  attackKeyFrameWasSet = false;
}

namespace {

// A new shot of the figure, sized and drawn as the one who fired it: a close-up's copy fires large shots over the
// close-up.
Weak<Projectile> LaunchProjectile(HeroAnimations& shooter, AvatarAnimationParams& params, bool isAlly, Vector2 at) {
  const auto shot = params.InstantiateProjectile(isAlly);
  if (!shot) return {};
  shot->SetWorldPosition(at);
  shot->SetScale(shooter.Object().Scale());
  if (const auto effects = shooter.Get<HeroParticleEffects>())
    shot->GetOrAdd<SortingGroup>()->SetSortingLayer(effects->defaultEffectSortingLayer);
  const auto projectile = shot->GetOrAdd<Projectile>();
  if (const auto sounds = shooter.Get<HeroSFX>()) sounds->FireProjectileSFX(*projectile);
  return projectile;
}

}  // namespace

Task<> HeroAnimations::Volley(std::vector<Weak<SceneObject>> targets, AbilityRangeType rangeType,
                              AbilityType abilityType, bool showImpact, std::optional<Vector2> startingPosition,
                              bool shouldCopySortingGroup) {
  co_await WaitForKeyFrame();
  const bool isAlly = abilityType == AbilityType::BoostAlly;
  const auto params = AnimationParams();
  // Checked only after the wait, since the figure may have gone in the meantime.
  if (!params || !params->HasProjectile(isAlly)) co_return;
  const bool sequential = rangeType == AbilityRangeType::Chain;
  std::vector<Weak<Projectile>> fired;
  Weak<SceneObject> previous;
  for (const auto& target : targets) {
    if (!target) continue;
    // A chain fired by the hero at A, B and C goes from the hero to A, from A to B and from B to
    // C. If the previous target has vanished, the shot starts as a first one would.
    const Vector2 start = sequential && previous ? previous->WorldPosition()
                          : startingPosition     ? *startingPosition
                                                 : target->WorldPosition();
    const auto projectile = LaunchProjectile(*this, *params, isAlly, start);
    if (!projectile) continue;
    // A shot that appears on a figure is drawn with it; a tile lies under the figures, and so does not lend its place.
    const auto targetSorting = shouldCopySortingGroup ? target->Get<SortingGroup>() : nullptr;
    if (targetSorting && targetSorting->GetSortingLayer() != SortingLayer::Default)
      projectile->Object().GetOrAdd<SortingGroup>()->SetSorting(targetSorting->GetSortingLayer(),
                                                                targetSorting->SortingOrder());
    fired.push_back(projectile);
    // A chain's shot has to arrive before the next leaves; the others all set off in the same
    // frame.
    if (sequential) {
      co_await projectile->FireAtTarget(target, showImpact);
    } else {
      projectile->FireAtTarget(target, showImpact);
    }
    // Set only after a shot was fired, so a chain passes over missing targets and goes on from the
    // last one reached.
    previous = target;
  }
  // A shot that has been destroyed counts as arrived, and with none fired the wait ends at once.
  co_await WaitUntil([&fired] {
    return std::ranges::none_of(fired, [](const Weak<Projectile>& shot) { return shot && shot->IsTravelling(); });
  });
}

Task<> HeroAnimations::FireBombardment(Weak<IBattleBoard> board) { return StartRoutine(Bombard(std::move(board))); }

Task<> HeroAnimations::Bombard(Weak<IBattleBoard> board) {
  co_await WaitForKeyFrame();
  const auto params = AnimationParams();
  if (!params || !params->HasProjectile(false) || !board || board->Columns() <= 0 || board->Rows() <= 0) co_return;
  // Draws of the picture alone: the battle's own draws must not depend on what is shown.
  Random& random = GameRandom::Secondary();
  std::vector<Weak<Projectile>> fired;
  fired.reserve(BOMBARDMENT_PROJECTILE_COUNT);
  // The board is weak and can go during the delays, which ends the shelling early.
  for (int32_t i = 0; i < BOMBARDMENT_PROJECTILE_COUNT && board; ++i) {
    const Vector2 sky{random.Range(-BOMBARDMENT_HALF_WIDTH, BOMBARDMENT_HALF_WIDTH), BOMBARDMENT_HEIGHT};
    const auto projectile = LaunchProjectile(*this, *params, false, sky);
    if (!projectile) break;
    // A board may leave out some places of its rectangle: a shell drawn for one of them is not fired.
    SceneObject* const place = board->PlaceAt(random.Next(0, board->Columns()), random.Next(0, board->Rows()));
    if (place) {
      fired.push_back(projectile);
      projectile->FireAtTarget(place, true);
    } else {
      // The shell was already made by then, so it has to be removed; its delay still passes.
      projectile->Object().Destroy();
    }
    // Shells are not awaited one by one: this delay only spaces their starts, so several can be in
    // the air.
    co_await WaitSeconds(
        random.Range(BOMBARDMENT_MIN_DELAY_BETWEEN_PROJECTILES_SEC, BOMBARDMENT_MAX_DELAY_BETWEEN_PROJECTILES_SEC));
  }
  // Waiting in turn still ends with the last landing, as those already down pass at once.
  for (const auto& shot : fired) co_await WaitUntil([&shot] { return !shot || !shot->IsTravelling(); });
}

Task<> HeroAnimations::StartApproachToTarget(const std::vector<Weak<SceneObject>>& objectsPath) {
  std::vector<Vector2> path;
  for (const auto& object : objectsPath) path.push_back(object->WorldPosition());
  // A teleporting figure skips the path and goes to its last point; an empty path is left to the
  // walk, as `back` needs an element.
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
    // On a path A, B, C the figure passes A and B at full stride and slows into C. Points are
    // compared by value, so an earlier one equal to the last is settled into as well.
    co_await StartRoutine(point == path.back() ? Settle(point) : MoveStraight(point, STRIDE_SPEED));
  }
  if (sounds) sounds->StopWalking();
  WalkingAnimation(false);
  idle = true;
}

Task<> HeroAnimations::MoveStraight(Vector2 target, float speed) {
  for (Vector2 position = Object().WorldPosition(); position != target;) {
    // MoveTowards never overshoots and ends exactly on the target, which the loop's exact
    // comparison relies on. At 16 units a second and 60 frames a second, a step is about 0.27.
    position = MoveTowards(position, target, speed * DeltaTime());
    Object().SetWorldPosition(position);
    co_await NextFrame();
  }
}

Task<> HeroAnimations::Settle(Vector2 target) {
  const Vector2 direction = (Object().WorldPosition() - target).Normalized();
  float velocity = 0;
  // Stops once within 0.01, since damping only creeps towards zero; the figure is not moved onto
  // the exact point.
  for (float left = Distance(Object().WorldPosition(), target); left > ARRIVAL_DISTANCE;) {
    // The larger distance left is the shorter step: from 2, a damped 1.7 and a capped 1.9 give
    // 1.9. Far off, `walkSpeed` limits the pace; close in, the damping eases it.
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
  // Returns to the remembered spot exactly, and more slowly than it left: 16 against 28 units a
  // second.
  co_await StartRoutine(MoveStraight(home, STRIDE_SPEED));
  idle = true;
}

Task<> HeroAnimations::Teleport(Vector2 target) {
  Colors()->speed = TELEPORT_FADE_SPEED;
  co_await Colors()->FadeOut();
  // Moved only once fully faded out, so the jump is not seen.
  Object().SetWorldPosition(target);
  co_await Colors()->FadeIn();
}

}  // namespace velmora
