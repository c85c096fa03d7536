#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/maps/pictures/tile_sprite_tables.h"

namespace velmora {

struct RandomOverlayDataSubTypes;

// The catalogue of what stands on the maps: the asset "data/tile_types". Pictures are asset keys.
struct AllTileTypes {
  OverworldTilesSprites overworldTiles;
  TileOverlaySprites overlayTerrain;
  std::vector<OutlinedStructure> outlinedStructures;
  std::vector<AnimatedStructureData> animatedStructureData;

  // The first picture of the first outlined entry of the kind; "" for none, and with a warning for Empty.
  std::string GetOutlinedSprite(OverworldObject type) const;

  // The part of a tile where figures may stand beside the overlay, in shares of the tile: what its special picture
  // leaves free, a tenth round the rim for a connection, else the whole tile.
  WalkableRect walkableRectForOverlay(const OverworldTerrainOverlay& overlay) const;

  static std::vector<std::string> ThingsToSayForStructureType(OverworldObject structureType);
  // One of the choices, by weight.
  static OverworldTerrainOverlay RandomOverlay(const std::vector<RandomOverlayDataSubTypes>& choices);
  // Both bounds are included, as far as there are pictures.
  OverworldTerrainOverlay RandomOverlay(OverworldTerrainOverlayType type, int32_t minSubType, int32_t maxSubType) const;

  void Fields(Archive& a);
};

}  // namespace velmora
