#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/board/tile_type.h"

namespace velmora {

class Archive;

// How to generate a battle board. What is left at zero or empty can be filled in from another configuration.
struct BattleMapConfig {
  struct RandomTileConfig {
    TileType type = TileType::Standard;
    int32_t weight = 0;

    bool operator==(const RandomTileConfig&) const = default;
    void Fields(Archive& a);
  };

  struct RandomTilesConfig {
    int32_t minRandomTiles = 0;
    int32_t maxRandomTiles = 0;
    std::vector<RandomTileConfig> randomTileConfigs;

    bool IsInitialized() const { return minRandomTiles != 0 || maxRandomTiles != 0 || !randomTileConfigs.empty(); }
    bool operator==(const RandomTilesConfig&) const = default;
    void Fields(Archive& a);
  };

  struct GuaranteedTileConfig {
    TileType type = TileType::Standard;
    int32_t minTiles = 0;
    int32_t maxTiles = 0;

    bool operator==(const GuaranteedTileConfig&) const = default;
    void Fields(Archive& a);
  };

  struct GuaranteedTilesConfig {
    std::vector<GuaranteedTileConfig> guaranteedTiles;

    bool IsInitialized() const { return !guaranteedTiles.empty(); }
    bool operator==(const GuaranteedTilesConfig&) const = default;
    void Fields(Archive& a);
  };

  int32_t mapId = 0;
  int32_t width = 0;
  int32_t height = 0;
  RandomTilesConfig randomTilesConfig;
  GuaranteedTilesConfig guaranteedTilesConfig;

  // Fills this configuration's gaps from `other`. Width and height go together.
  void ApplyToUninitialized(const BattleMapConfig& other);

  bool operator==(const BattleMapConfig&) const = default;
  void Fields(Archive& a);
};

}  // namespace velmora
