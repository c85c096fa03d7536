/*
 * Runs a hero's side of a battle: cooldowns, the effects of actions, retaliation and the choice of
 * AI actions. RefreshBattleActions clears what the last battle left and starts the first wait, and
 * UpdateCooldown then counts time down until the hero can act. HeroPerformedAction and
 * HeroAffectedByAction apply results to the acting and the affected hero. For AI control,
 * AIActions uses a scheme forced by an active effect, or else one picked from where the upgrade
 * points went.
 */
#include "game/heroes/character.h"

#include <algorithm>
#include <limits>

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "game/battle/actions/hero_action.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/consts/character_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/characters_ai_schemes.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/progression/progression_system.h"

namespace velmora {
namespace {

constexpr float QUICK_RECOVERY_COOLDOWN_FACTOR = 0.25f;
constexpr int32_t MELEE_AI_SCHEME_ID = 1;

CharacterAIOptionType AIOptionFor(AbilityType abilityType) {
  switch (abilityType) {
    case AbilityType::Melee:
      return CharacterAIOptionType::Melee;
    case AbilityType::Ranged:
    case AbilityType::Magic:
      return CharacterAIOptionType::Ranged;
    case AbilityType::BoostAlly:
      return CharacterAIOptionType::Heal;
    default:
      return CharacterAIOptionType::Default;
  }
}

// The style of the ability that took most of the hero's points, when one did.
CharacterAIOptionType PreferredAIOption(const Character& hero) {
  if (hero.Level() < GameConsts::Characters::AI_PICK_SCHEME_MIN_LEVEL || hero.BaseData().aiOptions.size() < 2)
    return CharacterAIOptionType::Default;
  const Ability* favourite = nullptr;
  int32_t mostSpent = 0;
  int32_t totalSpent = 0;
  for (const auto& ability : hero.Abilities()) {
    // Points put into moving count neither towards a favourite nor in the total, so they do not
    // dilute the share of the others.
    if (ability->IsMoveAbility()) continue;
    const int32_t spent = ProgressionSystem::UpgradePointsSpentPerAbility(*ability);
    totalSpent += spent;
    if (spent > mostSpent) {
      mostSpent = spent;
      favourite = ability.Get();
    }
  }
  // A favourite exists only if some ability had points, which also keeps the division away from a
  // zero total. With 6, 3 and 1 points spent the share is 0.6, which is then held against the
  // minimum.
  const bool isSpecialised = favourite && static_cast<float>(mostSpent) / static_cast<float>(totalSpent) >=
                                              GameConsts::Characters::AI_PICK_SCHEME_MIN_ABILITY_SPEND;
  return isSpecialised ? AIOptionFor(favourite->GetAbilityType()) : CharacterAIOptionType::Default;
}

}  // namespace

const Ref<Ability>& Character::GetAbilityByType(AbilityType type) const {
  // Gives the returned reference something lasting to refer to when no ability matches.
  static const Ref<Ability> none;
  for (const auto& ability : abilities) {
    if (ability->GetAbilityType() == type) return ability;
  }
  return none;
}

void Character::RefreshAbilityRanges() {
  range = {};
  for (const auto& ability : abilities) range = range + ability->Range();
}

void Character::RefreshBattleActions() {
  battleActionsCounters.clear();
  spawnedCharacters.clear();
  // Statuses left over from an earlier battle must not change the first cooldown.
  activeBattleStatueses.clear();
  RefreshStats();
  RefreshAbilityRanges();
  // StartCooldown can add to the remaining time, so a wait left from before has to be dropped
  // first.
  remainingCooldown = 0;
  if (const auto& move = MoveAbility()) StartCooldown(move->Cooldown());
  battleRetaliationReady = true;
}

bool Character::WillBeAllowedToAct() const { return IsAlive() && !HasActiveEffectOfType(StatModifierTypes::SkipTurn); }

void Character::StartCooldown(float cooldown) {
  // A hero who is ready starts afresh, losing any overshoot below zero, while one still waiting
  // has the new time added to both figures. With 2 of 5 seconds left, adding 3 gives 5 of 8, a
  // remaining share of 0.625.
  if (CanActNow()) remainingCooldown = cooldownTotalSeconds = 0;
  remainingCooldown += cooldown;
  cooldownTotalSeconds += cooldown;
}

void Character::UpdateCooldown(float timePassed) {
  if (timePassed <= 0) return;
  const bool wasWaiting = !CanActNow();
  remainingCooldown -= timePassed;
  // Completion fires only on the step from waiting to ready, so further updates of a ready hero do
  // not repeat it.
  if (wasWaiting && CanActNow()) CooldownComplete();
}

float Character::CooldownRemainingPercentage() const {
  return cooldownTotalSeconds > 0 ? remainingCooldown / cooldownTotalSeconds : 0;
}

bool Character::ShouldRetaliate(const HeroAction& heroAction) const {
  const Ability& attack = *heroAction.ability;
  const bool invitesRetaliation =
      !heroAction.IsRetaliateAction() && attack.GetAbilityType() == AbilityType::Melee && !attack.SupressRetaliation();
  // Only the hero on the targeted hex answers, not others whom the same action may reach.
  return battleRetaliationReady && invitesRetaliation && MeleeAbility() && heroAction.targetHex == mapPosition &&
         !HasActiveEffectOfType(StatModifierTypes::BlockRetaliate);
}

void Character::Retaliated() {
  // Any type but Everytime uses up the retaliation. Without a melee ability the flag stays as it
  // was.
  if (const auto& melee = MeleeAbility())
    battleRetaliationReady = melee->RetaliationType() == AbilityRetaliationType::Everytime;
}

void Character::HeroAffectedByAction(const HeroActionResult& resultToApply) {
  const int32_t healthBefore = CurrHealth();
  SetCurrHealth(healthBefore - resultToApply.damageForAffectedHero);
  if (const auto& status = resultToApply.affectedHeroBattleEffect) {
    // The status must be in place before ranges and stats are recomputed, or they would miss its
    // effects.
    AddCharacterBattleStatus(*status);
    RefreshAbilityRanges();
    RefreshStats();
    // The largest float outlasts a cooldown of ordinary length and goes through the normal path,
    // so CooldownComplete is not bypassed.
    if (status->ShouldResetCooldown()) UpdateCooldown(std::numeric_limits<float>::max());
  }
  // Passes the measured change in health, not the damage in the result; it is negative when the
  // hero gained health.
  onHeroWasAttacked(resultToApply, healthBefore - CurrHealth());
}

void Character::HeroPerformedAction(const HeroAction& action) {
  if (const auto counter = GetIncrementableActionType(action)) IncrementBattleActionCounter(*counter);
  if (!action.actionResult.quickRecovery) return;
  // Scales the wait already running, so 8 seconds become 2. The total is untouched, and the
  // remaining percentage drops along with the wait.
  remainingCooldown *= QUICK_RECOVERY_COOLDOWN_FACTOR;
  onHeroMoral(action.actionResult, 0);
}

std::optional<Character::IncrementableBattleActionType> Character::GetIncrementableActionType(
    const HeroAction& action) {
  const bool didHitEnemy =
      action.ability->TargetOptions() == AbilityTargetOptions::EnemyHero && action.actionResult.DidHit();
  return didHitEnemy ? std::optional(IncrementableBattleActionType::SuccessfulAttack) : std::nullopt;
}

void Character::IncrementBattleActionCounter(IncrementableBattleActionType actionType) {
  ++battleActionsCounters[actionType];
}

int32_t Character::GetBattleActionCounter(IncrementableBattleActionType actionType) const {
  const auto counter = battleActionsCounters.find(actionType);
  return counter == battleActionsCounters.end() ? 0 : counter->second;
}

bool Character::WillReceiveAllyBoost(const Ability& ability) const {
  if (ability.GetAbilityType() != AbilityType::BoostAlly) return false;
  // Negative damage is healing, which is of no use at full health. Such a hero may still want the
  // boost for its status, checked next.
  if (ability.Damage() < 0 && !IsFullyHealed()) return true;
  return CharacterBattleStatus::WillNewStatusChangeCharacterStatus(ability.GetCurrentBattleStatus(), *this);
}

bool Character::BattleIsAutoControlled() const {
  return spawningMaster || IsDynamicBattleObject() || HasActiveEffectOfType(StatModifierTypes::ChangeAIScheme);
}

int32_t Character::AISchemeId() const {
  // Chosen on the first request and then kept, so points spent later do not change the scheme
  // while this value is set.
  if (!aiSchemeId) aiSchemeId = ChooseAIScheme();
  return *aiSchemeId;
}

int32_t Character::ChooseAIScheme() const {
  // A preferred style that the hero has no option for falls through to Default. If that is missing
  // too, the melee scheme is used and an error logged.
  for (const CharacterAIOptionType wanted : {PreferredAIOption(*this), CharacterAIOptionType::Default}) {
    const auto option = std::ranges::find(baseData->aiOptions, wanted, &CharacterAIOption::type);
    if (option != baseData->aiOptions.end()) return option->scheme;
  }
  VortisanLogger::LogError(
      Format("Character {0} {1} is missing AI schemes, default to Melee actions", DisplayName(), BaseId()));
  return MELEE_AI_SCHEME_ID;
}

std::span<const int32_t> Character::AIActions() const {
  const auto forcedScheme = GetActiveEffectOfType(StatModifierTypes::ChangeAIScheme);
  // A forcing effect carries the scheme id in its power, so 3.0 selects scheme 3. The hero's own
  // cached choice is left alone and applies again once the effect ends.
  const int32_t schemeId = forcedScheme ? TruncateToInt(forcedScheme->power) : AISchemeId();
  for (const auto& scheme : DataLoader::GetCharactersAISchemes()) {
    if (scheme->id == schemeId) return scheme->actions;
  }
  // An id that matches no loaded scheme yields no actions, so callers must cope with an empty
  // span.
  return {};
}

Ref<Ability> Character::FindAbility(int32_t abilityId) const {
  return Find(abilities, [&](const Ref<Ability>& ability) { return ability->Id() == abilityId; });
}

// The pointer does not own the status, and RefreshBattleActions empties the list it comes from, so
// it should not be kept between battles.
const CharacterBattleStatus* Character::FindBattleStatus(int32_t statusId) const {
  return Find(activeBattleStatueses, [&](const auto& status) { return status->Id() == statusId; }).Get();
}

}  // namespace velmora
