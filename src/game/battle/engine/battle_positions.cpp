/*
 * Finds paths and distances across the board, and works out which statuses a hero gets from the
 * place where it stands. Those statuses have three sources: the hex itself, the passive abilities
 * of live heroes, and the battle rules active for the hero's side. UpdateHeroPosition changes the
 * board first and then has the heroes around both hexes recomputed, since a move can alter what
 * reaches them.
 */
#include "game/battle/battle.h"

#include "core/collections/list_functions.h"
#include "game/battle/battle_info.h"
#include "game/battle/board/a_star_battle_hex_node.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {

namespace {

// A rule tied to a position counts only while the hero stands there, so the answer can change with
// a move.
bool MustSurvive(const BattleRule& rule, const Character& hero) {
  if (!rule.heroMustSurvive || (rule.IsPositionBased() && rule.position != hero.Position())) return false;
  return rule.type == BattleRuleType::GeneralScenary ||
         (rule.type == BattleRuleType::Hero && rule.characterId == hero.BaseId()) ||
         (rule.type == BattleRuleType::Class && rule.classId == hero.ClassId());
}

}  // namespace

BattleHexes Battle::GetMovePath(const BattleHex& startLocation, const BattleHex& endLocation, bool ignoreBlocked,
                                bool ignoreOccupied, bool stopAtMud) const {
  const AStarBattleHexNode::Walk walk{*map, ignoreBlocked, ignoreOccupied, stopAtMud, &aStarBattleHexNodePool};
  const auto nodeAt = [&](const BattleHex& hex) {
    return aStarBattleHexNodePool.Take(walk, map->GetHexByCoord(hex.GetCoord()));
  };
  // The hexes are read out of the nodes before these are released. Callers rely on the target
  // being the last hex: GetAttackPosition takes the one before it.
  BattleHexes path = Select(astar.FindPath(nodeAt(startLocation), nodeAt(endLocation)), &AStarBattleHexNode::GetHex);
  // The walk that the nodes point at ends here.
  astar.ReleaseNodes();
  return path;
}

// Counts the hexes of the path, the start included: a route of 3 steps gives 4. UNREACHABLE is
// handed on as it is, so it can still be told from a distance.
int32_t Battle::GetMinPathDistance(const BattleHex& startLocation, const BattleHex& endLocation,
                                   bool ignoreBlocked) const {
  if (ignoreBlocked || &startLocation == &endLocation)
    return Count(GetMovePath(startLocation, endLocation, true, false, true));
  const int32_t steps = map->GetStepsCount(startLocation, endLocation, {.stopAtMud = true});
  return steps == ShortestPaths::UNREACHABLE ? steps : steps + 1;
}

// Gives steps and not hexes, so a route of 3 steps is 3 here but 4 in GetMinPathDistance.
int32_t Battle::GetMinPathDistanceForEstimates(const BattleHex& startLocation, const BattleHex& endLocation) const {
  return map->GetStepsCount(startLocation, endLocation, {.ignoreOccupied = true});
}

const Ability* Battle::FirstPassiveAbility(const Character& hero) {
  return Find(hero.Abilities(), &Ability::IsPassive).Get();
}

// Answers for any hex, not just the one the hero is on; battlePlayer only decides which rules
// apply.
Battle::Statuses Battle::GetAllStatusesAffectingHeroPosition(const BattlePlayer& battlePlayer, const Character& hero,
                                                             const BattleHex& mapPosition) const {
  Statuses statuses = mapPosition.BattleStatusToApply();
  for (const Ref<Character>& source : allLiveHeroes) {
    const Ability* aura = FirstPassiveAbility(*source);
    if (!aura) continue;
    // An aura on Self needs no range check, because DoesAbilityAffectHex then accepts its owner
    // alone.
    const bool reaches = aura->TargetOptions() == AbilityTargetOptions::Self ||
                         BattleHexMap::IsInRange(*source->mapPosition, mapPosition, aura->Range());
    if (!reaches || !DoesAbilityAffectHex(*source, *aura, mapPosition, &hero)) continue;
    if (auto status = aura->GetCurrentBattleStatus()) statuses.push_back(std::move(status));
  }
  for (const BattleRule& rule : battleInfo->GetActiveRulesForPlayer(*battlePlayer.player)) {
    if (MustSurvive(rule, hero))
      statuses.push_back(MakeRef<CharacterBattleStatus>(CharacterBattleStatus::MUST_SURVIVE_STATUS_ID, 0));
  }
  return statuses;
}

Battle::Statuses Battle::GetAllStatusesAffectingHeroPosition(const Character& hero) const {
  return GetAllStatusesAffectingHeroPosition(GetOwnerForHero(hero), hero, *hero.mapPosition);
}

// Also puts a newcomer on the board. The hero's own statuses are the caller's to refresh.
void Battle::UpdateHeroPosition(Character& hero, BattleHex& targetHex) {
  BattleHexes around;
  // The old hex is cleared only if it still holds this hero, so that another who has taken it
  // isn't wiped off the board.
  if (BattleHex* from = hero.mapPosition.Get(); from && from->GetCharacter() == &hero) {
    around = map->GetNeighbors(*from, true);
    map->SetCharacterOnTile(*from, nullptr);
  }
  map->SetCharacterOnTile(targetHex, &hero);
  AddRange(around, map->GetNeighbors(targetHex, true));
  // Hexes next to both the old and the new place are in the list twice; Distinct spares their
  // heroes a second refresh.
  for (const BattleHex* hex : Distinct(around)) {
    // After a move of one hex the new place borders the old one, so the mover itself can turn up
    // here.
    if (Character* neighbour = hex->GetCharacter(); neighbour && neighbour != &hero)
      RefreshPositionStatuses(*neighbour);
  }
}

void Battle::RefreshPositionStatuses(Character& hero) const {
  hero.RefreshCharacterPositionBattleStatuses(GetAllStatusesAffectingHeroPosition(hero));
}

void Battle::RefreshAllPositionStatuses() const {
  for (const Ref<Character>& hero : allLiveHeroes) RefreshPositionStatuses(*hero);
}

}  // namespace velmora
