/*
 * Connects battles to the arena manager: a map id is turned into its league and that league's
 * battle data, and a mine battle is handed over as a match between the local player and an enemy.
 */
#include "game/arena/manager/battle_arena.h"

#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/battle/battle_info.h"

namespace velmora {

Ref<ArenaLeague> BattleArena::GetLeagueForMap(int32_t mapId) const {
  return ArenaLeague::IsArenaMap(mapId) ? arena->GetLeague(mapId) : nullptr;
}

Ref<BattleData> BattleArena::GetLeagueBattleMap(int32_t mapId) const {
  // A map outside the arena has no league, so its battle data is null too.
  const Ref<ArenaLeague> league = GetLeagueForMap(mapId);
  return league ? league->BattleDataForLeague() : nullptr;
}

std::string BattleArena::GetPlayerName(const std::string& userId) { return arena->GetPlayerName(userId); }

void BattleArena::CreateMineMatch(const std::string& enemyUserId, Ref<BattleInfo> battleInfo,
                                  std::optional<EnergyUsageLog> energyUsageLog, std::function<void(bool)> callback) {
  // The defender is built from the battle's enemy and then given the caller's user id, so
  // `battleInfo` must be set.
  ArenaExtendedPlayer defender(battleInfo->enemyPlayer);
  defender.userId = enemyUserId;
  arena->CreateMineMatch(*arena->localArenaPlayer, defender, *battleInfo, std::move(energyUsageLog),
                         std::move(callback));
}

}  // namespace velmora
