#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/maps/overworld/overworld_tile_spawn_info.h"

namespace velmora {

class Archive;

// A structure that a special level puts on its enemy tiles.
struct RandomAreaSpecialLevelStructure {
  OverworldObject id = OverworldObject::Empty;
  int32_t level = 0;
  // For each tile, from 0 to 1.
  float chance = 0;

  void Fields(Archive& a);
};

// A hand-made level of a generated campaign.
struct RandomAreaSpecialLevel {
  struct BossParty {
    CustomEnemyDefinition definition;
    int32_t bossId = 0;
    std::vector<std::string> thingsToSay;

    void Fields(Archive& a);
  };

  // The map levels at which it applies; a `maxRank` of 0 sets no upper bound.
  int32_t minRank = 0;
  int32_t maxRank = 0;
  int32_t levelId = 0;
  BossParty customBossEnemy;
  std::vector<Ref<OverworldDynamicTileData>> dynamicTiles;
  std::vector<Ref<OverworldTileSpawnInfo>> tileSpawnInfos;
  RandomAreaSpecialLevelStructure structure;

  bool IsRepeated() const { return maxRank == 0; }
  bool IsWithinRankRange(int32_t currentRank) const {
    return currentRank >= minRank && (IsRepeated() || currentRank <= maxRank);
  }

  void Fields(Archive& a);
};

}  // namespace velmora
