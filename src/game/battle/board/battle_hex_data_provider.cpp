/*
 * Looks up a kind of cell in the tile table to tell whether it blocks and which statuses it gives.
 */
#include "game/battle/board/battle_hex_data_provider.h"

#include "core/collections/list_functions.h"
#include "game/battle/board/battle_map_tile_data.h"
#include "game/battle/effects/character_battle_status.h"

namespace velmora {

bool BattleHexDataProvider::GetIsBlocked(TileType type) const {
  const BattleMapTile* tile = battleMapTileData->Find(type);
  return tile && !tile->isTraversable;
}

std::vector<Ref<CharacterBattleStatus>> BattleHexDataProvider::GetBattleStatusToApply(TileType type) const {
  const BattleMapTile* tile = battleMapTileData->Find(type);
  if (!tile) return {};
  // Makes a fresh status for each id, so cells of one kind share none.
  return Select(tile->effectStatusIds, [](int32_t id) { return MakeRef<CharacterBattleStatus>(id, 0); });
}

}  // namespace velmora
