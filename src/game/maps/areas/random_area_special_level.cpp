/*
 * Maps special levels, with their boss party and structure, to archive keys that match the member
 * names and must stay stable.
 */
#include "game/maps/areas/random_area_special_level.h"

#include <algorithm>

#include "core/json/archive.h"
#include "game/data/heroes/character_data.h"

namespace velmora {

void RandomAreaSpecialLevelStructure::Fields(Archive& a) {
  a("id", id);
  a("level", level);
  a("chance", chance);
}

void RandomAreaSpecialLevel::BossParty::Fields(Archive& a) {
  a("definition", definition);
  a("bossId", bossId);
  a("thingsToSay", thingsToSay);
}

void RandomAreaSpecialLevel::Fields(Archive& a) {
  a("minRank", minRank);
  // With a minRank of 5, a maxRank of 8 admits ranks 5 to 8, while 0 admits 5 and everything
  // above.
  a("maxRank", maxRank);
  a("levelId", levelId);
  a("customBossEnemy", customBossEnemy);
  a("dynamicTiles", dynamicTiles);
  a("tileSpawnInfos", tileSpawnInfos);
  a("structure", structure);
}

}  // namespace velmora
