/*
 * Pairs the three fields of a mine with archive keys of the same names.
 */
#include "game/data/economy/mines_static_data.h"

#include "core/json/archive.h"

namespace velmora {

void MineStaticData::Fields(Archive& a) {
  a("location", location);
  a("level", level);
  a("mineType", mineType);
}

}  // namespace velmora
