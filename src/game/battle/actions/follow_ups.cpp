/*
 * Builds the actions that arise from another action: what an ability derives from its hit, the
 * heal of a life leech, and the ability that a hero's death sets off. GetDerivedActionIfValid
 * checks that anything can follow, then picks one helper by the id of the derived ability. These
 * helpers start from FollowUp, which ties the new action to its source, and then add a ready
 * result or the characters to place. An empty reference means that nothing follows. Nothing is
 * performed here; the finished action goes back to the caller.
 */
#include "game/battle/actions/battle_actions_system.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "game/battle/battle.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/data/enums/character_types.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {

namespace BattleActionsSystem {
namespace {

// The retaliation stays null and the source goes in as derivedFrom, so the new action counts as
// derived and not as a retaliation. The source's ability must have a derived ability, which
// GetDerivedActionIfValid checks before any helper runs.
Ref<HeroAction> FollowUp(const Ref<HeroAction>& action, Ref<Character> hero, Weak<BattleHex> hex) {
  return MakeRef<HeroAction>(action->actingPlayer, std::move(hero), std::move(hex), action->ability->DerivedAbility(),
                             nullptr, action);
}

Ref<HeroAction> SelfHeal(const Ref<HeroAction>& action, int32_t amount) {
  Ref<HeroAction> heal = FollowUp(action, action->hero, action->hero->mapPosition);
  // The amount is negated because negative damage heals: an amount of 30 is stored as -30.
  heal->actionResult = {.damageForAffectedHero = -amount, .actingHero = action->hero, .originalAction = action};
  return heal;
}

// The distance is the attack's own where it can be upgraded, and otherwise that of the push.
int32_t PushDistance(const Ability& attack) {
  // The attack comes first, so its own distance wins over that of the derived push. The cast gives
  // both list entries the same pointer type. The derived ability is dereferenced without a check,
  // so it must exist.
  for (const Ability* ability : {&attack, static_cast<const Ability*>(attack.DerivedAbility().Get())}) {
    if (const auto* distance = ability->VarData(AbilityVarTypes::PushDistance))
      return TruncateToInt(ability->VarValue(*distance));
  }
  // With no distance on either ability, the push covers one hex.
  return 1;
}

Ref<HeroAction> Push(const BattleHexMap& map, const Ref<HeroAction>& action, BattleHex& hex) {
  const BattleHex& origin = *action->hero->mapPosition;
  // An empty hex holds nobody to push, and a hero cannot push itself off its own hex.
  if (!hex.GetCharacter() || &origin == &hex) return {};
  const int32_t direction = map.FindDir(origin, hex);
  if (direction == BattleHexMap::NO_DIRECTION) return {};
  BattleHex* landing = map.GetClosestEmptyHexInDirection(hex, direction, PushDistance(*action->ability));
  if (!landing) return {};

  // The pushed character becomes the hero of this action, while the result still names the
  // attacker as the acting hero.
  Ref<HeroAction> push = FollowUp(action, RefTo(hex.GetCharacter()), landing);
  // The result points back at the push itself. That link is weak, so the action does not keep
  // itself alive.
  push->actionResult = {.actingHero = action->hero, .originalAction = push};
  // Since the hero here is the pushed one, it is that hero's queued actions that get dropped, not
  // the attacker's.
  push->cancelPendingHeroActions = true;
  return push;
}

// A hero whose own death brings creatures forth leaves nothing to raise.
bool CanBeRaised(const Character* hero) {
  return hero && !hero->IsAlive() && !DoesCharacterHaveOnDeathSpawnAbility(*hero);
}

Ref<HeroAction> RaiseFallen(const Ref<HeroAction>& action, BattleHex& hex) {
  if (!CanBeRaised(hex.GetCharacter())) return {};
  // The fallen hero stays as it is; a copy of it is healed, made ready to act and placed by the
  // new action.
  const Ref<Character> risen = hex.GetCharacter()->Copy();
  risen->FullHeal();
  risen->RefreshBattleActions();
  Ref<HeroAction> raising = FollowUp(action, action->hero, &hex);
  raising->spawnedObjects = {risen};
  return raising;
}

Ref<HeroAction> SpawnOnDeath(const Ref<HeroAction>& action, BattleHex& hex) {
  const Ability& ability = *action->ability;
  const Character* fallen = hex.GetCharacter();
  // A death ability aimed at its own bearer needs no victim, so the state of the hex does not
  // matter in this case.
  const bool fromOwnDeath = ability.IsDeathAbility() && ability.TargetOptions() == AbilityTargetOptions::Self;
  // Otherwise the hex must hold a corpse that can be raised, and Corrupting Strike also needs one
  // that is not immune to corruption. CanBeRaised must come first, as it rejects a null character
  // before the immunity test reads it.
  const bool fromKill = CanBeRaised(fallen) && !(ability.Id() == Ability::CORRUPTING_STRIKE &&
                                                 fallen->IsImmuneToStatus(CharacterBattleStatus::CORRUPTION_STATUS_ID));
  if (!fromOwnDeath && !fromKill) return {};

  Ref<HeroAction> spawn = FollowUp(action, action->hero, &hex);
  // Each id in the list yields one creature, so an id listed twice brings two.
  for (const int32_t baseId : ability.SpawnIDs()) {
    const Ref<Character> creature = CreateSpawnedCharacter(*action->hero, ability, baseId);
    creature->FullHeal();
    creature->RefreshBattleActions();
    spawn->spawnedObjects.push_back(creature);
  }
  return spawn;
}

}  // namespace

Ref<HeroAction> GetDerivedActionIfValid(const Battle& battle, const Ref<HeroAction>& action,
                                        BattleHex& actionCurrentHex, CharacterTypes affectedHeroType) {
  const Ref<Ability>& derived = action->ability->DerivedAbility();
  // The null test has to come first, since the switch below reads the derived ability. A critical
  // hit passes DidHit; a miss or a block ends here.
  if (!derived || !action->actionResult.DidHit() ||
      affectedHeroType == CharacterTypes::CharacterTypeDynamicBattleObject)
    return {};

  const Character* affected = actionCurrentHex.GetCharacter();
  switch (derived->Id()) {
    case Ability::LEACH_LIFE_SELF_HEAL:
      // The hero regains exactly the damage dealt to the affected hero.
      return SelfHeal(action, action->actionResult.damageForAffectedHero);
    case Ability::LEACH_LIFE_FULL_SELF_HEAL_ON_DEATH:
      // Healing by the missing health brings the hero to full, and only a kill earns it.
      return affected && !affected->IsAlive() ? SelfHeal(action, action->hero->MissingHealth()) : nullptr;
    case Ability::PUSH_ENEMY:
      return Push(battle.Map(), action, actionCurrentHex);
    case Ability::SPAWN_ENEMY_CANNIBAL:
      return RaiseFallen(action, actionCurrentHex);
    case Ability::DERIVED_SPAWN:
      return SpawnOnDeath(action, actionCurrentHex);
    case Ability::DERIVED_RETURN:  // queued along with the order
      return {};
    default:
      // A derived ability without a case above is logged and dropped, so a new one needs its own
      // case here.
      VortisanLogger::LogError("Derived ability not supported");
      return {};
  }
}

Ref<HeroAction> GetLifeLeechAction(const HeroAction& action) {
  const int32_t damage = action.actionResult.damageForAffectedHero;
  const CharacterBattleStatus* leech = action.hero->FindBattleStatus(CharacterBattleStatus::LIFE_LEECH_STATUS_ID);
  if (damage <= 0 || !leech) return {};

  // The heal comes from a status and not from the attack's ability, so it gets a fresh ability and
  // no derivedFrom; IsDerivedAction is false for it.
  auto heal = MakeRef<HeroAction>(action.actingPlayer, action.hero, action.hero->mapPosition,
                                  MakeRef<Ability>(Ability::LEACH_LIFE_SELF_HEAL, *action.hero));
  // The power is a percentage of the damage, and the fraction is cut off: power 25 on 30 damage
  // gives 7.5, so 7 is healed.
  const int32_t amount = TruncateToInt(leech->FirstEffectPower() * static_cast<float>(damage) / 100);
  heal->actionResult = {.damageForAffectedHero = -amount, .actingHero = action.hero, .originalAction = heal};
  return heal;
}

// The dying character acts on its own hex. The result is null when it has no death ability.
Ref<HeroAction> GetDeathAction(BattlePlayer& player, const Ref<Character>& character) {
  const Ref<Ability>& ability = character->GetAbilityByType(AbilityType::Death);
  return ability ? MakeRef<HeroAction>(&player, character, character->mapPosition, ability) : nullptr;
}

bool DoesCharacterHaveOnDeathSpawnAbility(const Character& character) {
  return Exists(character.Abilities(), [](const Ref<Ability>& ability) {
    return ability->IsDeathAbility() && ability->BaseData().derivedAbility == Ability::DERIVED_SPAWN;
  });
}

// The creature takes its player and rank from the summoner. Healing it and refreshing its actions
// is left to the caller, as SpawnOnDeath does.
Ref<Character> CreateSpawnedCharacter(const Character& summoner, const Ability& ability, int32_t baseId) {
  return MakeRef<Character>(baseId, ability.GetSpawnVarValue(summoner), summoner.GetPlayer(), summoner.Rank());
}

}  // namespace BattleActionsSystem

}  // namespace velmora
