/*
 * Names the fields of a map configuration to an archive and fills its gaps from another
 * configuration, where a zero or an uninitialized section counts as a gap.
 */
#include "game/battle/board/battle_map_config.h"

#include "core/json/archive.h"

namespace velmora {

void BattleMapConfig::RandomTileConfig::Fields(Archive& a) {
  a("type", type);
  a("weight", weight);
}

void BattleMapConfig::RandomTilesConfig::Fields(Archive& a) {
  a("minRandomTiles", minRandomTiles);
  a("maxRandomTiles", maxRandomTiles);
  a("randomTileConfigs", randomTileConfigs);
}

void BattleMapConfig::GuaranteedTileConfig::Fields(Archive& a) {
  a("type", type);
  a("minTiles", minTiles);
  a("maxTiles", maxTiles);
}

void BattleMapConfig::GuaranteedTilesConfig::Fields(Archive& a) { a("guaranteedTiles", guaranteedTiles); }

void BattleMapConfig::ApplyToUninitialized(const BattleMapConfig& other) {
  if (mapId == 0) mapId = other.mapId;
  // Width and height are taken as a pair: 5 by 0 against 7 by 9 becomes 7 by 9, not 5 by 9.
  if (width == 0 || height == 0) {
    width = other.width;
    height = other.height;
  }
  // Each section is replaced whole; its fields are not merged one by one.
  if (!randomTilesConfig.IsInitialized()) randomTilesConfig = other.randomTilesConfig;
  if (!guaranteedTilesConfig.IsInitialized()) guaranteedTilesConfig = other.guaranteedTilesConfig;
}

void BattleMapConfig::Fields(Archive& a) {
  a("mapId", mapId);
  a("width", width);
  a("height", height);
  a("randomTilesConfig", randomTilesConfig);
  a("guaranteedTilesConfig", guaranteedTilesConfig);
}

}  // namespace velmora
