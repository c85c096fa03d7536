#pragma once

#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class OverworldTile;
struct OverworldDynamicTileData;
struct OverworldLocation;
struct OverworldMapData;
struct PlayerData;

// The live map over one map's data.
class OverworldMap : public Tracked {
 public:
  explicit OverworldMap(Ref<OverworldMapData> baseMapData);

  // Puts saved content on the tiles and uncovers those that the player has seen.
  void UpdateMapData(const std::vector<Ref<OverworldDynamicTileData>>& dynamicTiles,
                     const std::vector<OverworldLocation>& visibleTiles, const PlayerData& playerData);

  const Ref<OverworldMapData>& MapData() const { return mapRawData; }
  // Empty for a location that is not on this map.
  Ref<OverworldTile> TryGetTile(const OverworldLocation& location) const;

 private:
  Ref<OverworldMapData> mapRawData;
};

}  // namespace velmora
