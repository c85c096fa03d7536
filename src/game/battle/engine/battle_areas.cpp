/*
 * Works out which hexes an ability covers and whom it affects there. AffectedCharacters gets the
 * hexes from GetAbilityArea, which chooses by range type and leaves chains and cones to their own
 * methods, and then filters the characters on them by side and ability type. Nothing is changed
 * here; the outcome depends on the board and, for chains, on currAction.
 */
#include "game/battle/battle.h"

#include "core/collections/list_functions.h"
#include "core/math/mathf.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {

BattleHexes Battle::GetAbilityArea(BattleHex& startHex, const Ability& ability, BattleHex& targetHex) const {
  // The target is in the area from the start, and most cases only add to it. A target beside the
  // hero is then found twice by the Adjacent case, which is why Distinct runs at the end.
  BattleHexes area = {&targetHex};
  switch (ability.RangeType()) {
    case AbilityRangeType::Single:
      return area;
    case AbilityRangeType::Self:
      return {&startHex};
    case AbilityRangeType::Chain:
      return GetChainBounces(startHex, ability, targetHex);
    case AbilityRangeType::Area:
      AddRange(area, map->GetNeighbors(targetHex, true));
      break;
    // Both are centred on the acting hero's hex, not on the target.
    case AbilityRangeType::Adjacent:
    case AbilityRangeType::HeroArea:
      AddRange(area, map->GetNeighbors(startHex, true));
      break;
    case AbilityRangeType::Continuous:
      // Without a second hex there is no direction to follow, so an ability aimed at its own hex
      // covers that hex alone.
      if (&startHex != &targetHex)
        AddRange(area, map->GetStraightRange(startHex, map->FindDir(startHex, targetHex), ability.Size(), false));
      break;
    case AbilityRangeType::Mass:
      AddRange(area, map->AllHexes());
      break;
    case AbilityRangeType::AllOnPath:
      for (BattleHex* hex : map->GetLineOfSight(startHex, targetHex)) {
        // Trees on the way are left out except for melee. A target with trees stays in, as it was
        // added above.
        if (hex->Type() != TileType::Trees || ability.GetAbilityType() == AbilityType::Melee) area.push_back(hex);
      }
      break;
    case AbilityRangeType::Cone:
      if (&startHex != &targetHex) AddRange(area, GetCone(startHex, ability, targetHex));
      break;
  }
  return Distinct(area);
}

// The count of orders picks among equally near enemies, so that a replay bounces the same way.
BattleHexes Battle::GetChainBounces(const BattleHex& startHex, const Ability& ability, BattleHex& targetHex) const {
  BattleHexes chain = {&targetHex};
  // A hex already in the chain can't be struck again, so the chain never turns back on itself.
  // Enemies are judged from the hero on the start hex, not from the last one struck.
  const auto canBeStruck = [&](const BattleHex* hex) {
    return hex->Type() != TileType::Trees && !Contains(chain, hex) &&
           AreHeroesEnemies(startHex.GetCharacter(), hex->GetCharacter());
  };
  // The number is truncated, so 2.9 gives two bounces, and a chain of at most three hexes with the
  // target.
  for (int32_t bounces = TruncateToInt(ability.VarValue(AbilityVarTypes::NumOfBounces)); bounces > 0; --bounces) {
    BattleHexes candidates;
    // The search widens from the last hex struck and stops at the first distance with a candidate,
    // so a nearer enemy is always preferred.
    for (int32_t distance = 1; distance <= Ability::CHAIN_REACTION_MAX_RANGE && candidates.empty(); ++distance) {
      candidates = Where(map->GetRange(*chain.back(), distance), canBeStruck);
    }
    if (candidates.empty()) break;
    // With currAction 7 and three candidates, 7 % 3 picks the second one.
    chain.push_back(candidates[currAction % Count(candidates)]);
  }
  return chain;
}

// Beyond the hex next to the start, the cone widens by one hex on each side with every step.
BattleHexes Battle::GetCone(const BattleHex& startHex, const Ability& ability, const BattleHex& targetHex) const {
  const int32_t forward = map->FindDir(startHex, targetHex);
  BattleHexes cone;
  int32_t spread = 0;
  for (BattleHex* spine : map->GetStraightRange(startHex, forward, ability.Range().max, false)) {
    // `spread` is 1 at the first hex of the spine, 2 at the second and so on, and is the length
    // asked for on both sides. The ability's maximum range limits the spine.
    ++spread;
    cone.push_back(spine);
    AddRange(cone, map->GetStraightRange(*spine, BattleHexMap::GetDownLeftDirection(forward), spread, true));
    AddRange(cone, map->GetStraightRange(*spine, BattleHexMap::GetDownRightDirection(forward), spread, true));
  }
  return cone;
}

Battle::Heroes Battle::AffectedCharacters(const BattlePlayer& actingOwner, const Character& hero,
                                          const Ability& ability, BattleHex& sourceHex, BattleHex& targetHex) const {
  const AbilityType type = ability.GetAbilityType();
  const auto isAffected = [&](const Character& other) {
    // Defend takes everybody in the area. BoostAlly takes those who are not enemies of the hero,
    // and other types take those who are.
    if (type == AbilityType::Defend || AreHeroesEnemies(&hero, &other) != (type == AbilityType::BoostAlly)) return true;
    // A death ability also reaches characters on the side that its target option names, judged by
    // whose list they are in and not by AreHeroesEnemies.
    return type == AbilityType::Death &&
           ability.TargetOptions() ==
               (actingOwner.Has(other) ? AbilityTargetOptions::AllyHero : AbilityTargetOptions::EnemyHero);
  };
  Heroes affected;
  for (const BattleHex* hex : GetAbilityArea(sourceHex, ability, targetHex)) {
    Character* other = hex->GetCharacter();
    if (other && isAffected(*other)) affected.push_back(RefTo(other));
  }
  return affected;
}

}  // namespace velmora
