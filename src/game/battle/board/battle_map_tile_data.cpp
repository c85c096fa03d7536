/*
 * Looks up the rules and sprites for a kind of hex, and lists the fields to archive. Find and
 * SceneryFor return pointers into the table's own vectors, so the pointers hold only until those
 * vectors change. SpritesFor takes both results, null included, and returns a list of its own.
 */
#include "game/battle/board/battle_map_tile_data.h"

#include "core/collections/list_functions.h"
#include "core/json/archive.h"

namespace velmora {

void BattleMapTile::Fields(Archive& a) {
  a("spritePlacingStrategy", spritePlacingStrategy);
  a("effectStatusIds", effectStatusIds);
  a("isTraversable", isTraversable);
  a("prefabTemplate", prefabTemplate);
  a("defaultSprites", defaultSprites);
}

void BattleMapTileSprites::Fields(Archive& a) {
  a("tileType", tileType);
  a("sprites", sprites);
}

void BattleMapHexSprites::Fields(Archive& a) {
  a("scenery", scenery);
  a("battleMapSpritesList", battleMapSpritesList);
}

const BattleMapTile* BattleMapTileData::Find(TileType type) const {
  const auto index = static_cast<int32_t>(type);
  // The kind's number is the position in the list, so reordering entries gives hexes another
  // kind's rules.
  return HasIndex(mapBattleTiles, index) ? &mapBattleTiles[index] : nullptr;
}

const BattleMapHexSprites* BattleMapTileData::SceneryFor(BattleScenery scenery) const {
  if (allMapSprites.empty()) return nullptr;
  const auto entry = std::ranges::find(allMapSprites, scenery, &BattleMapHexSprites::scenery);
  return entry != allMapSprites.end() ? &*entry : &allMapSprites.front();
}

std::vector<std::string> BattleMapTileData::SpritesFor(const BattleMapHexSprites* scenery, const BattleMapTile* tile,
                                                       TileType type) {
  if (scenery) {
    const auto& list = scenery->battleMapSpritesList;
    const auto own = std::ranges::find(list, type, &BattleMapTileSprites::tileType);
    // An entry with an empty sprite list counts as no entry, so the kind's default sprites are
    // used.
    if (own != list.end() && !own->sprites.empty()) return own->sprites;
  }
  return tile ? tile->defaultSprites : std::vector<std::string>();
}

void BattleMapTileData::Fields(Archive& a) {
  a("mapBattleTiles", mapBattleTiles);
  a("allMapSprites", allMapSprites);
}

}  // namespace velmora
