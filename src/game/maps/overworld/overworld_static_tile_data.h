#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/maps/overworld/overworld_location.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/maps/overworld/overworld_terrain.h"

namespace velmora {

class Archive;

// How far a picture is shifted from the middle of its tile, in tiles.
struct TileOffset {
  float x = 0;
  float y = 0;

  bool operator==(const TileOffset&) const = default;
  void Fields(Archive& a);
};

// An overlay can also be shifted in depth.
struct OverlayOffset {
  float x = 0;
  float y = 0;
  float z = 0;

  bool operator==(const OverlayOffset&) const = default;
  void Fields(Archive& a);
};

// A picture laid over the ground of a tile.
struct OverworldTerrainOverlay {
  OverworldTerrainOverlayType type = OverworldTerrainOverlayType::Blocking;
  // Which picture of the kind.
  int32_t subType = 0;
  int32_t rotation = 0;
  float scale = 0;
  OverlayOffset offset;
  bool mirrorX = false;

  bool IsBlocking() const;
  bool IsPath() const { return type == OverworldTerrainOverlayType::Path; }

  bool operator==(const OverworldTerrainOverlay&) const = default;
  void Fields(Archive& a);
};

// A tile's overlays sorted by the layer that draws them, by `OverworldTerrainGroups`. The map view fills it as it
// draws the tile; it is never saved, and a copy starts without it.
struct OverlaysByGroups {
  // One list for each of the groups, from Terrain to Blocking.
  static constexpr size_t GROUPS = static_cast<size_t>(OverworldTerrainGroups::Blocking) + 1;

  std::optional<std::array<std::vector<OverworldTerrainOverlay>, GROUPS>> groups;

  OverlaysByGroups() = default;
  OverlaysByGroups(const OverlaysByGroups&) {}
  OverlaysByGroups& operator=(const OverlaysByGroups&) {
    groups.reset();
    return *this;
  }
};

// A tile as its map defines it.
struct OverworldStaticTileData {
  OverworldTerrainBaseType baseType = OverworldTerrainBaseType::None;
  std::vector<OverworldTerrainOverlay> overlays;
  OverworldLocation location;
  bool manuallyBlocked = false;
  OverworldObject tileStructure = OverworldObject::Empty;
  float tileStructureScale = 0;
  TileOffset tileStructureOffset;
  bool shouldDisableTileStructureNotification = false;
  TileOffset tileStructureNotificationOffset;
  std::string tileName;
  OverlaysByGroups overlaysByGroups;

  OverworldStaticTileData() = default;
  OverworldStaticTileData(int32_t row, int32_t col, int32_t mapID, OverworldTerrainBaseType baseType,
                          float structureScale, TileOffset structureOffset = {})
      : baseType(baseType),
        location(row, col, mapID),
        tileStructureScale(structureScale),
        tileStructureOffset(structureOffset) {}

  bool IsWater() const { return velmora::IsWater(baseType); }

  // How the structure is drawn takes no part.
  bool operator==(const OverworldStaticTileData& other) const;
  void Fields(Archive& a);
};

}  // namespace velmora
