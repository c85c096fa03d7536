/*
 * Gives back the energy cost of one arena attack; it keeps no note of past refunds, so each call
 * adds the full cost again.
 */
#include "game/arena/dedovo/ded_ovo_attack_start.h"

#include "game/player/energy/energy_configuration.h"
#include "game/player/energy/i_player_energy_manager.h"

namespace velmora::DedOvoAttackStart {

void RefundRefused(IEnergyManagerProvider& energy, const EnergyConfiguration& configuration) {
  energy.GetEnergyManager(EnergyType::DedOvoArena).AddEnergy(configuration.dedovoBattleEnergyCost);
}

}  // namespace velmora::DedOvoAttackStart
