#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ownership/ref.h"
#include "game/maps/overworld/overworld_terrain.h"

namespace velmora {

class OverworldMap;
class OverworldTile;

// Works out the borders between grounds: a tile gets Connection overlays from each neighbouring ground of a higher
// layer.
namespace OverworldMapConnectionsOverlay {

// Added to a ground's first picture, it gives the overlay's sub-type.
enum class ConnectionTypes : int32_t { Line = 0, TwoLines = 1, ThreeLines = 2, FourLines = 3, Corner = 4 };

// The grounds that draw borders over their lower neighbours, in the order of their pictures.
std::span<const OverworldTerrainBaseType> GroundsWithConnections();

// Grounds, lowest first.
using Layers = std::vector<OverworldTerrainBaseType>;

// To and from the text of OverworldMapData::connections. A piece that is not a number is passed over.
Layers ParseLayers(std::string_view connections);
std::string ToConnections(const Layers& baseTypes);

// These two add to the tiles' static data in place, so they are for a map that is being built.
void SetTileConnections(OverworldMap& map, const Layers& baseTypes);
void SetSingleTileConnections(OverworldMap& map, const Layers& baseTypes, int32_t row, int32_t col);

// For a live map: the tiles get static data of their own, and are announced once all of them are done.
void RefreshConnectionsForTiles(OverworldMap& mapToRefresh, const std::vector<Ref<OverworldTile>>& tilesToRefresh,
                                const Layers& terrainBaseTypes);

}  // namespace OverworldMapConnectionsOverlay

}  // namespace velmora
