/*
 * Takes the energy first and then reports the spending to analytics, under a fixed zero location.
 */
#include "game/progress/saga/stage_energy.h"

#include "game/maps/overworld/overworld_location.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora::StageEnergy {

void Spend(IPlayerEnergyManager& energy, IAnalyticsManager& analytics, EnergyType type, int32_t amount,
           const std::string& source) {
  energy.UseEnergy(amount);
  // EnergyRemaining is read after UseEnergy, so the report carries what is left.
  analytics.ReportEnergySpentAtLocation(OverworldLocation::Zero, type, amount, source, energy.EnergyRemaining());
}

}  // namespace velmora::StageEnergy
