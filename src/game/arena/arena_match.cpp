/*
 * Builds the record of a battle between two online players and lists the members that are stored.
 * The short constructor takes ids, powers and the outcome from the two sides; the one with a
 * `BattleInfo` delegates to it, then adds the armies, the health and the material for the replay.
 */
#include "game/arena/arena_match.h"

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "game/arena/arena_player.h"
#include "game/battle/battle_info.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"

namespace velmora {
namespace {

std::vector<int32_t> HealthOf(const ArenaExtendedPlayer& side) {
  return Select(side.characters,
                [](const auto& hero) { return hero->Health(GameConsts::Healing::PredefinedLabels::STORY); });
}

}  // namespace

// `result` becomes 1 or -1 here, never the 0 of a default-constructed match, which the inbox reads
// as no match at all.
ArenaMatch::ArenaMatch(const ArenaExtendedPlayer& attacker, const ArenaExtendedPlayer& defender, bool didAttackerWin)
    : attackerId(attacker.userId),
      attackerPower(attacker.power),
      defenderId(defender.userId),
      defenderPower(defender.power),
      result(didAttackerWin ? ATTACKER_WON : DEFENDER_WON) {}

ArenaMatch::ArenaMatch(const ArenaExtendedPlayer& attacker, const ArenaExtendedPlayer& defender,
                       const BattleInfo& battle)
    : ArenaMatch(attacker, defender, battle.result == BattleInfoResult::Victory) {
  // Any result other than `Victory` has been recorded as `DEFENDER_WON` by now.
  battleData = battle.GetReplayData();
  diceSeed = battle.ServerDiceSeed().value_or(0);
  // The end health is read from the sides' own `characters`, not from the battle, so it is only as
  // current as those lists.
  defenderEndHP = HealthOf(defender);
  attackerEndHP = HealthOf(attacker);
  defenderStartChars = Character::ToCharacterData(battle.enemyPlayerStartingArmyCopy);
  attackerStartChars = Character::ToCharacterData(battle.localPlayerStartingArmyCopy);
  // A side without a `Player` keeps an empty status list.
  if (defender.player) defender.player->AddStatusesForSerialization(defenderGlobalStatuses);
  if (attacker.player) attacker.player->AddStatusesForSerialization(attackerGlobalStatuses);
}

void ArenaMatch::Fields(Archive& a) {
  a("attackerId", attackerId);
  a("attackerPower", attackerPower);
  a("defenderId", defenderId);
  a("defenderPower", defenderPower);
  a("result", result);
  a("startTime", startTime);
  a("attackerStartChars", attackerStartChars);
  a("defenderStartChars", defenderStartChars);
  a("defenderEndHP", defenderEndHP);
  a("attackerEndHP", attackerEndHP);
  a("defenderGlobalStatuses", defenderGlobalStatuses);
  a("attackerGlobalStatuses", attackerGlobalStatuses);
}

}  // namespace velmora
