/*
 * Checks a hero's requested action and turns it into entries of the action queue.
 * AddHeroActionRequest is the way in: CanPerformHeroAction must accept the action, then its
 * cooldown is fixed, QueueWithWalks adds it with the walks it needs, and the battle is either
 * recorded or moves on in its script. Nothing is carried out here; NextAction only shows the front
 * of the queue.
 */
#include "game/battle/battle.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "game/battle/battle_info.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {

namespace {

// The share of a walk's cooldown that a melee attacker pays for it.
constexpr float APPROACH_COOLDOWN_SHARE = 0.5f;

Ref<HeroAction> Walk(const HeroAction& attack, Weak<BattleHex> destination) {
  return MakeRef<HeroAction>(attack.actingPlayer, attack.hero, std::move(destination), attack.hero->MoveAbility());
}

}  // namespace

bool Battle::CanPerformHeroAction(const Ref<HeroAction>& action) const {
  if (!action) {
    VortisanLogger::LogError("Trying to validate a null action");
    return false;
  }
  // Only the hero last announced as next may act. These null checks must stay ahead of the
  // dereferences below.
  if (!action->hero || action->hero != nextToAct || !action->ability || !action->targetHex || !action->actingPlayer)
    return false;
  const Character& hero = *action->hero;
  const Ability& ability = *action->ability;
  if (HasResult() || !action->actingPlayer->Has(hero) || ability.IsPassive()) return false;
  // Defending has no target to reach, so it passes before the cooldown and range checks.
  if (ability.GetAbilityType() == AbilityType::Defend) return true;
  if (!action->IsRetaliateAction() && !hero.CanActNow()) return false;
  if (!IsWithinReach(*action)) return false;
  // A melee attack without a chosen hex passes, as QueueWithWalks picks one later.
  return ability.GetAbilityType() != AbilityType::Melee || !action->meleeDirectionHex ||
         CanStrikeFrom(hero, ability, *action->meleeDirectionHex, *action->targetHex);
}

// Whether the hero's range offers this ability on the target hex.
bool Battle::IsWithinReach(const HeroAction& action) const {
  const Character& hero = *action.hero;
  const BattleHex& target = *action.targetHex;
  const Ref<Ability> own = hero.FindAbility(action.ability->Id());
  // Compares addresses: a hex of another board with the same coordinates is refused.
  if (!own || map->FindHex(target.GetCoord()) != &target) return false;
  if (battleInfo->battleType == BattleType::Tutorial) {
    const HeroRange range = GetHeroRange(hero);
    return range.Find(target) && Contains(range.Find(target)->abilities, own);
  }
  // The same conditions as in GetHeroRange, tested for one hex instead of building the whole
  // range.
  return hero.WillBeAllowedToAct() && IsUsable(hero, *own) &&
         BattleHexMap::IsInRange(*hero.mapPosition, target, own->Range()) &&
         DoesAbilityAffectHex(hero, *own, target, target.GetCharacter());
}

bool Battle::AddHeroActionRequest(const Ref<HeroAction>& action) {
  if (!CanPerformHeroAction(action)) {
    // A script can't go on past an order that is refused, so the rest is skipped.
    if (battleInfo->IsScripted() && !HasResult()) SkipReplay(true);
    return false;
  }
  ++currAction;
  // Lets CheckHeroStatuses treat the hero's next turn as new and count its status durations down
  // again.
  RemoveFirst(turnsBegun, action->hero);
  const float cooldown = action->ability->GetCooldown(*action->hero->mapPosition, *action->targetHex);
  const bool isWait = cooldown <= 0 && action->ability->GetAbilityType() == AbilityType::Defend;
  action->cooldownForAction = isWait ? COOLDOWN_FOR_WAIT : cooldown;
  QueueWithWalks(action);
  if (battleInfo->IsScripted()) {
    AdvancePlayback();
  } else {
    RecordAction(*action);
  }
  return true;
}

void Battle::QueueWithWalks(const Ref<HeroAction>& action) {
  const Character& hero = *action->hero;
  const Ability& ability = *action->ability;
  const bool isMelee = ability.GetAbilityType() == AbilityType::Melee;
  // Stays null if no hex to strike from is found; the attack is then queued without a walk.
  if (isMelee && !action->meleeDirectionHex)
    action->meleeDirectionHex = GetAttackPosition(hero, ability, *action->targetHex);

  const bool walks = isMelee && action->meleeDirectionHex && action->meleeDirectionHex != hero.mapPosition;
  if (walks) {
    actionsQueue.push_back(Walk(*action, action->meleeDirectionHex));
    // With an attack cooldown of 4 and a walk cooldown of 2, the attack costs 4 + 2 * 0.5 = 5.
    action->cooldownForAction +=
        hero.MoveAbility()->GetCooldown(*hero.mapPosition, *action->meleeDirectionHex) * APPROACH_COOLDOWN_SHARE;
  }
  // RepeatTimes counts the extra strikes: 2 queues the action three times, and 0 or less queues it
  // once.
  actionsQueue.insert(actionsQueue.end(), std::max(ability.RepeatTimes(), 0) + 1, action);
  // The hero hasn't moved yet, so mapPosition is still the hex it sets out from and must return
  // to.
  if (walks && ability.BaseData().derivedAbility == Ability::DERIVED_RETURN)
    actionsQueue.push_back(Walk(*action, hero.mapPosition));
}

Ref<HeroAction> Battle::NextAction() const { return actionsQueue.empty() ? nullptr : actionsQueue.front(); }

}  // namespace velmora
