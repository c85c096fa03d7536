#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/text/enum.h"
#include "game/battle/board/tile_type.h"
#include "game/data/enums/battle_scenery.h"

namespace velmora {

class Archive;

// How the sprites of a kind of hex are handed to the pictures of its template.
VELMORA_ENUM(SpritePlacingStrategy, SingleRandom = 0, All = 1, None = 2);

// The rules and the look of one kind of hex.
struct BattleMapTile {
  SpritePlacingStrategy spritePlacingStrategy = SpritePlacingStrategy::SingleRandom;
  // Given to whoever stands on the hex.
  std::vector<int32_t> effectStatusIds;
  bool isTraversable = false;
  std::string prefabTemplate;
  std::vector<std::string> defaultSprites;

  void Fields(Archive& a);
};

struct BattleMapTileSprites {
  TileType tileType = TileType::Standard;
  std::vector<std::string> sprites;

  void Fields(Archive& a);
};

// The sprites that one scenery uses in place of the default ones.
struct BattleMapHexSprites {
  BattleScenery scenery{};
  std::vector<BattleMapTileSprites> battleMapSpritesList;

  void Fields(Archive& a);
};

// The table of the kinds of hex.
struct BattleMapTileData {
  // Indexed by TileType.
  std::vector<BattleMapTile> mapBattleTiles;
  std::vector<BattleMapHexSprites> allMapSprites;

  // Null for a kind beyond the table.
  const BattleMapTile* Find(TileType type) const;
  // The scenery's entry, or else the first: a scenery without sprites of its own borrows them. Null when there are
  // none.
  const BattleMapHexSprites* SceneryFor(BattleScenery scenery) const;
  // What a hex of the kind shows: the scenery's own sprites for it, or else the kind's default ones.
  static std::vector<std::string> SpritesFor(const BattleMapHexSprites* scenery, const BattleMapTile* tile,
                                             TileType type);

  void Fields(Archive& a);
};

}  // namespace velmora
