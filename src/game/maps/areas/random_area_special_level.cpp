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

std::vector<Ref<OverworldTileSpawnInfo>> RandomAreaSpecialLevel::GetNpcsWithIntent(CharacterIntent intent) const {
  const auto hasIntent = [intent](const auto& character) { return character->intent == intent; };
  std::vector<Ref<OverworldTileSpawnInfo>> npcs;
  for (const auto& tile : tileSpawnInfos) {
    if (tile->type != SpawnTileType::NPC || !tile->dynamicTileData) continue;
    if (std::ranges::any_of(tile->dynamicTileData->characters, hasIntent)) npcs.push_back(tile);
  }
  return npcs;
}

void RandomAreaSpecialLevel::Fields(Archive& a) {
  a("minRank", minRank);
  a("maxRank", maxRank);
  a("levelId", levelId);
  a("customBossEnemy", customBossEnemy);
  a("dynamicTiles", dynamicTiles);
  a("tileSpawnInfos", tileSpawnInfos);
  a("structure", structure);
}

}  // namespace velmora
