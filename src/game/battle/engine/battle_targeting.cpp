/*
 * Decides which hexes a hero's abilities may be used on and where a melee attacker stands to
 * strike. GetHeroRange takes the hexes within each usable ability's range and keeps those that
 * DoesAbilityAffectHex accepts, which in turn asks CanReachEmptyHex or CanAttack. Auras and the
 * checking of requests go through the same test. CanAttack and GetAttackPosition try the same
 * three ways of reaching a target, so change them together.
 */
#include "game/battle/battle.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "game/battle/battle_info.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {

namespace {

// A hero without a move ability doesn't fly.
bool Flies(const Character& hero) { return hero.MoveAbility() && hero.MoveAbility()->Range().ignoreBlocks; }

// Only living summons fill the capacity: with a capacity of 2 and two summoned, one of them dead,
// there is room for another. Without the variable there is no limit.
bool HasRoomToSpawn(const Character& hero, const Ability& ability) {
  const AbilityVarData* capacity = ability.VarData(AbilityVarTypes::SpawnMaxCapacity);
  return !capacity ||
         ability.VarValue(*capacity) > static_cast<float>(Count(hero.spawnedCharacters, &Character::IsAlive));
}

// A tutorial offers nothing but the next order of its script.
HeroRange ScriptedRange(const BattleHexMap& map, const BattleData* script, const Character& hero) {
  HeroRange range;
  const BattleActionData* order = script ? script->CurrActionData() : nullptr;
  // With no script or no order left, nothing is offered.
  if (!order) return range;
  const Ref<Ability> ability = hero.FindAbility(order->abilityId);
  BattleHex* hex = map.FindHex(order->position);
  if (ability && hex) range.Add(*hex, ability);
  return range;
}

}  // namespace

HeroRange Battle::GetHeroRange(const Character& hero) const {
  if (battleInfo->battleType == BattleType::Tutorial) return ScriptedRange(*map, battleInfo->data.Get(), hero);
  HeroRange range;
  if (!hero.WillBeAllowedToAct()) return range;
  for (const Ref<Ability>& ability : hero.Abilities()) {
    if (!IsUsable(hero, *ability)) continue;
    // The order of the abilities matters, since HeroRange::Add uses it to settle the first choice
    // on a shared hex.
    for (BattleHex* hex : GetAbilityHexes(hero, *ability)) range.Add(*hex, ability);
  }
  return range;
}

bool Battle::IsUsable(const Character& hero, const Ability& ability) {
  return !ability.IsPassive() && !hero.IsAbilityBlocked(ability.GetAbilityType());
}

BattleHexes Battle::GetAbilityHexes(const Character& hero, const Ability& ability) const {
  return Where(map->GetRange(*hero.mapPosition, ability.Range()),
               [&](const BattleHex* hex) { return DoesAbilityAffectHex(hero, ability, *hex, hex->GetCharacter()); });
}

// targetHero need not stand on hex: the status code passes a hero together with a place it is
// asking about. EmptyHex looks at the hex's occupant, the other options at targetHero.
bool Battle::DoesAbilityAffectHex(const Character& hero, const Ability& ability, const BattleHex& hex,
                                  const Character* targetHero) const {
  if (hex.IsBlocked()) return false;
  switch (ability.TargetOptions()) {
    case AbilityTargetOptions::EmptyHex:
      return !hex.GetCharacter() && CanReachEmptyHex(hero, ability, hex);
    case AbilityTargetOptions::EnemyHero:
      // AreHeroesEnemies is false for null, so targetHero may be dereferenced after it.
      return AreHeroesEnemies(&hero, targetHero) && CanAttack(hero, ability, hex, *targetHero);
    case AbilityTargetOptions::AllyHero:
      // Whoever isn't an enemy counts as an ally, which normally includes the hero itself.
      return targetHero && !AreHeroesEnemies(&hero, targetHero) && !targetHero->IsDynamicBattleObject() &&
             targetHero->WillReceiveAllyBoost(ability);
    case AbilityTargetOptions::Self:
      // Generated heroes share serial ids, so only the object tells twins apart.
      return targetHero == &hero;
  }
  VortisanLogger::LogWarning("Unsupported ability target option");
  return false;
}

bool Battle::CanReachEmptyHex(const Character& hero, const Ability& ability, const BattleHex& hex) const {
  if (ability.GetAbilityType() == AbilityType::Spawn) return HasRoomToSpawn(hero, ability);
  if (!ability.IsMoveAbility()) return true;
  const AbilityRange range = ability.Range();
  // The range alone ignores obstacles. With a range of 3, a hex 2 away that takes a detour of 4
  // steps is refused to a walker but open to a flier.
  return range.ignoreBlocks || map->GetStepsCount(*hero.mapPosition, hex, {.stopAtMud = true}) <= range.max;
}

bool Battle::CanAttack(const Character& hero, const Ability& ability, const BattleHex& hex,
                       const Character& target) const {
  // An aura needs neither a path nor a free line, so the limits below don't apply to it.
  if (ability.IsPassive()) return true;
  if (ability.GetAbilityType() == AbilityType::Melee) {
    return hero.mapPosition->Distance(hex) == 1 || CanWalkUpTo(hero, ability, hex) ||
           FindFreeStrikeHex(hero, ability, hex);
  }
  // From here on the ability isn't melee: an opponent on a neighbouring hex prevents its use
  // against enemies altogether.
  if (HasAdjacentEnemy(hero)) return false;
  if (ability.RangeType() != AbilityRangeType::Mass && target.HasActiveEffectOfType(StatModifierTypes::ImmuneToRanged))
    return false;
  // The limit is inclusive: a maximum of 5 allows a target of level 5 but not 6.
  return !ability.VarData(AbilityVarTypes::MaxTargetLevel) || ability.GetMaxTargetVarValue(hero) >= target.Level();
}

// Goes by side and not by AreHeroesEnemies, so effects that change who is an enemy don't count.
// Adjacent can hold null entries.
bool Battle::HasAdjacentEnemy(const Character& hero) const {
  const BattlePlayer& opponents = GetOtherPlayer(GetOwnerForHero(hero));
  return Exists(map->Adjacent(*hero.mapPosition), [&](const BattleHex* hex) {
    return hex && hex->GetCharacter() && opponents.Has(*hex->GetCharacter());
  });
}

// Returns the hero's own hex if it is already adjacent, and null if there is nowhere to strike
// from.
BattleHex* Battle::GetAttackPosition(const Character& hero, const Ability& ability, const BattleHex& target) const {
  BattleHex& position = *hero.mapPosition;
  if (position.Distance(target) == 1) return &position;
  if (!CanWalkUpTo(hero, ability, target)) return FindFreeStrikeHex(hero, ability, target);
  const BattleHexes path = GetMovePath(position, target, false, false, true);
  // The last hex is the target's, so the one before it is where the walk stops: for A, B, C,
  // target it is C.
  return path.at(path.size() - 2);
}

bool Battle::CanWalkUpTo(const Character& hero, const Ability& ability, const BattleHex& target) const {
  // The steps run to the target's own hex, the last one being the blow: a range of 3 means walking
  // 2 and striking.
  return !Flies(hero) && map->GetStepsCount(*hero.mapPosition, target, {.stopAtMud = true}) <= ability.Range().max;
}

BattleHex* Battle::FindFreeStrikeHex(const Character& hero, const Ability& ability, const BattleHex& target) const {
  const bool flies = Flies(hero);
  const int32_t reach = ability.Range().max;
  return Find(map->GetNeighbors(target, false), [&](const BattleHex* hex) {
    // GetMinPathDistance includes the starting hex, so both tests leave one step for the blow.
    // With a reach of 3, a hex 2 steps away has a distance of 2 < 3 and a path of 3 <= 3. The
    // first neighbour that fits is taken, not the nearest.
    return hero.mapPosition->Distance(*hex) < reach && GetMinPathDistance(*hero.mapPosition, *hex, flies) <= reach;
  });
}

bool Battle::CanStrikeFrom(const Character& hero, const Ability& ability, const BattleHex& from,
                           const BattleHex& target) const {
  const BattleHex& position = *hero.mapPosition;
  if (map->FindHex(from.GetCoord()) != &from || from.Distance(target) != 1) return false;
  // The hero occupies its own hex, so this must come before the test for standing room.
  if (&from == &position) return true;
  if (!from.IsAvailableForStanding()) return false;
  if (battleInfo->battleType == BattleType::Tutorial) return true;
  const int32_t steps = Flies(hero) ? position.Distance(from) : map->GetStepsCount(position, from, {.stopAtMud = true});
  // Strictly less, for the same reason: with a range of 3 the hero may walk 2 steps, not 3.
  return steps < ability.Range().max;
}

}  // namespace velmora
