/*
 * Archives a building's type and level under their own names.
 */
#include "game/data/places/player_building_data.h"

#include "core/json/archive.h"

namespace velmora {

void PlayerBuildingData::Fields(Archive& a) {
  a("type", type);
  a("level", level);
}

}  // namespace velmora
