/*
 * Lets a player give up a tournament place, either by telling the server or, for a contested
 * place, locally only. Both ways go through ForcePlayerLeftMine.
 */
#include "game/progress/mines/mine_abandoning.h"

#include "core/log/vortisan_logger.h"
#include "game/arena/arena_league.h"
#include "game/backend/i_mines_backend.h"
#include "game/player/energy/energy_usage_log.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora::MineAbandoning {

namespace {

IPlayerEnergyManager& TournamentEnergy(Player& player) {
  return player.GetEnergyManagerProvider().GetEnergyManager(EnergyType::Tournament);
}

}  // namespace

Task<bool> Abandon(IMinesBackend& backend, Ref<ArenaLeague> league, Ref<Mine> mine, Ref<Player> player,
                   int32_t energyCost) {
  // The energy has already been paid, so the log pairs what remains with the change: 20 before and
  // a cost of 5 give 15 and -5.
  const EnergyUsageLog log = EnergyUsageLog::CreateFromCurrentAndChange(
      EnergyType::Tournament, TournamentEnergy(*player).EnergyRemaining(), -energyCost, ENERGY_DESCRIPTION);
  // Happens before the server answers and is not undone by a refusal, which returns only the
  // energy. The Ref parameters keep their objects alive during the wait, but the backend is a
  // plain reference and has to outlive the task.
  player->ForcePlayerLeftMine(*mine, *player);
  if (co_await backend.AbandonMine(*league, mine->Location(), log)) co_return true;
  TournamentEnergy(*player).AddEnergy(energyCost);
  co_return false;
}

void LeaveContested(Player& player, IAnalyticsManager& analytics, const Mine& mine) {
  VortisanLogger::LogWarning(CONTESTED_WARNING);
  analytics.ReportGenericEvent(CONTESTED_EVENT);
  player.ForcePlayerLeftMine(mine, player);
}

}  // namespace velmora::MineAbandoning
