/*
 * Picks an artifact's base upgrade cost by rarity from five figures that rise from 1000 to 400000.
 */
#include "game/data/consts/general_consts.h"

#include "game/data/tables/per_enum_data.h"

namespace velmora::GameConsts {

namespace General {

int32_t ARTIFACT_BASE_UPGRADE_COST(ObjectRarity rarity) {
  return PerRarityData<int32_t>{{}, 1000, 8000, 40000, 160000, 400000}[rarity];
}

}  // namespace General

}  // namespace velmora::GameConsts
