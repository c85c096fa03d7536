/*
 * Binds the waves and the main wave's index to their archive keys.
 */
#include "game/campaigns/records/army_by_waves.h"

#include "core/json/archive.h"
#include "game/maps/overworld/custom_enemy_definition.h"

namespace velmora {

void ArmyByWaves::Fields(Archive& a) {
  a("waves", waves);
  a("mainWave", mainWave);
}

}  // namespace velmora
