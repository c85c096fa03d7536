/*
 * Binds each number of a mine level to its archive key.
 */
#include "game/player/tiles/upgrade_mine_economy_data.h"

#include "core/json/archive.h"

namespace velmora {

void UpgradeMineEconomyData::Fields(Archive& a) {
  a("level", level);
  a("maxGold", maxGold);
  a("upgradeCost", upgradeCost);
  a("goldPerMinute", goldPerMinute);
  a("powerRequired", powerRequired);
}

}  // namespace velmora
