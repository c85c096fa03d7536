/*
 * Reports mine matches to the server and marks the mine as waiting until the answer comes, which
 * AfterMineMatch turns into the callback's success or failure.
 */
#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_player.h"
#include "game/backend/i_firebase_manager.h"
#include "game/battle/battle_info.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"

namespace velmora {

void ArenaManager::UpdateOnlineParty() {
  if (localArenaPlayer) localArenaPlayer->UpdateParty();
}

void ArenaManager::CreateMineMatch(ArenaExtendedPlayer& attacker, const ArenaExtendedPlayer& defender,
                                   const BattleInfo& info, std::optional<EnergyUsageLog> energyUsageLog,
                                   std::function<void(bool)> callback) {
  // A league that is no longer valid sends nothing: its maps are given up and the callback gets
  // false.
  if (!info.league->IsDataValid()) {
    RestartLocalPlayerDataForLeague(*info.league);
    if (callback) callback(false);
    return;
  }
  // The party must be taken from the battle's player before the match is built from the attacker.
  attacker.UpdatePartyFromSpecificPlayer(info.localPlayer);
  const auto match = MakeRef<ArenaMatch>(attacker, defender, info);
  const Ref<Mine> mine = LocalPlayer()->GetOrCreatePlayerMine(info.EnemyOverworldLocation());
  // Raised before the call, so that an answer that comes at once can still lower it;
  // AfterMineMatch does so on failure too.
  mine->waitingForOnlineUpdates = true;
  AfterMineMatch(backend->AddMinesMatch(*info.league, match, mine->Location(), energyUsageLog), mine,
                 std::move(callback));
}

Task<> ArenaManager::AfterMineMatch(Task<bool> adding, Ref<Mine> mine, std::function<void(bool)> callback) {
  const bool success = co_await adding;
  mine->waitingForOnlineUpdates = false;
  if (!success) {
    VortisanLogger::LogWarning("Could not save mine match");
    RefreshMinesAndLeagues();
  }
  if (callback) callback(success);
}

int32_t ArenaManager::GetLocalPlayerVictories() const { return IsReady() ? localArenaPlayer->victories : 0; }

}  // namespace velmora
