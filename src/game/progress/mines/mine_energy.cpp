/*
 * Prices a mine in tournament energy and takes energy for it, touching the player's balance only
 * once it is known to be enough.
 */
#include "game/progress/mines/mine_energy.h"

#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/player/tiles/tile_economy_system.h"
#include "game/progress/mines/mine.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora::MineEnergy {

int32_t CostOf(const Mine& mine) {
  // Zero means that no cost is set on the mine itself; a mine with 7 here costs 7 whatever its
  // kind and level.
  return mine.attackEnergyCost != 0 ? mine.attackEnergyCost : TileEconomySystem::GetEnergyInfoForMine(mine).cost;
}

bool Spend(Player& player, const Mine& mine, int32_t amount, const std::string& source, IAnalyticsManager& analytics) {
  IPlayerEnergyManager& energy = player.GetEnergyManagerProvider().GetEnergyManager(EnergyType::Tournament);
  if (energy.EnergyRemaining() < amount) return false;
  energy.UseEnergy(amount);
  // Reported after the spending, because the last argument is the balance left.
  analytics.ReportEnergySpentAtLocation(mine.Location(), EnergyType::Tournament, amount, source,
                                        energy.EnergyRemaining());
  return true;
}

}  // namespace velmora::MineEnergy
