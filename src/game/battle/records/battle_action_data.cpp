/*
 * Records one battle action together with the heroes' state at that moment, and passes the records
 * through the archive. A record tells who acted, where and with which ability; one built from a
 * HeroAction adds the heroes' health and, for early actions, full CharacterDebugData copies. Those
 * copies are evened out so that equal states compare equal.
 */
#include "game/battle/records/battle_action_data.h"

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"
#include "core/json/archive.h"
#include "game/battle/actions/hero_action.h"
#include "game/battle/board/battle_hex.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/engine/battle_player.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {

namespace {

// Sorted by id, so that the order in which a hero holds the statuses does not show in the record.
std::vector<CharacterStatusDebugData> Describe(const Character::Statuses& statuses) {
  const auto describe = [](const Ref<CharacterBattleStatus>& status) {
    return CharacterStatusDebugData{status->Id(), status->remainingDuration, status->Level()};
  };
  return OrderBy(Select(statuses, describe), &CharacterStatusDebugData::statusId);
}

}  // namespace

void CharacterStatusDebugData::Fields(Archive& a) {
  a("statusId", statusId);
  a("duration", duration);
  a("statusLevel", statusLevel);
}

// Copies the CharacterData, so that the changes below do not touch the hero's own.
CharacterDebugData::CharacterDebugData(const Character& character)
    : data(MakeRef<CharacterData>(*character.Data())),
      overworldStatuses(Describe(character.ActiveOverworldStatuses())),
      battleStatuses(Describe(character.activeBattleStatueses)) {
  // States that are taken at different times must compare equal.
  if (!character.IsBoosted()) data->boostType = 0;
  // Cleared for boosted heroes too, though they keep their boost type.
  data->boostEndTime = 0;
}

void CharacterDebugData::Fields(Archive& a) {
  a("data", data);
  a("overworldStatuses", overworldStatuses);
  a("battleStatuses", battleStatuses);
}

// Leaves the action index and the hero lists at their defaults; only the other constructor takes a
// snapshot.
BattleActionData::BattleActionData(bool isPlayerHero, int32_t heroIndex, int32_t abilityId, OffsetCoord position,
                                   OffsetCoord meleeDir)
    : isPlayerHero(isPlayerHero), heroIndex(heroIndex), position(position), meleeDir(meleeDir), abilityId(abilityId) {}

// The hero's index counts within the acting player's heroes, not within the attacker or defender
// span. An action without a melee direction stores ZERO.
BattleActionData::BattleActionData(const HeroAction& action, std::span<const Ref<Character>> attackerHeroes,
                                   std::span<const Ref<Character>> defenderHeroes, int32_t actionIndex)
    : isPlayerHero(action.actingPlayer->isLocalPlayer),
      heroIndex(IndexOf(action.actingPlayer->heroes, action.hero)),
      position(action.targetHex->GetCoord()),
      actionIndex(actionIndex),
      meleeDir(action.meleeDirectionHex ? action.meleeDirectionHex->GetCoord() : OffsetCoord::ZERO),
      abilityId(action.ability->Id()),
      liveHeroesHP(Select(attackerHeroes, &Character::CurrHealth)) {
  // Attackers come first: with 2 attackers and 3 defenders, entries 0 and 1 are the attackers and
  // 2 to 4 the defenders.
  AddRange(liveHeroesHP, Select(defenderHeroes, &Character::CurrHealth));
  // The action at the limit itself is still recorded in full; later ones keep only the health.
  if (actionIndex > GameConsts::Battle::General::MAX_ACTIONS_TO_FULL_RECORD) return;
  for (const Ref<Character>& hero : defenderHeroes) defenderHeroesFull.emplace_back(*hero);
  for (const Ref<Character>& hero : attackerHeroes) attackerHeroesFull.emplace_back(*hero);
}

void BattleActionData::Fields(Archive& a) {
  a("isPlayerHero", isPlayerHero);
  a("heroIndex", heroIndex);
  a("position", position);
  a("actionIndex", actionIndex);
  a("meleeDir", meleeDir);
  a("abilityId", abilityId);
  a("liveHeroesHP", liveHeroesHP);
  a("defenderHeroesFull", defenderHeroesFull);
  a("attackerHeroesFull", attackerHeroesFull);
}

}  // namespace velmora
