/*
 * Finds a route over the base terrain of a map, where blocked tiles are expensive instead of
 * forbidden. FindPath runs the search and turns the resulting nodes into locations. StepTo chooses
 * the tiles and tracks whether the vehicle is still in use.
 */
#include "game/maps/paths/a_star_overworld_verify_node.h"

#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"

namespace velmora {

namespace {

// Ten steps with one blocked tile cost 9 + 1000 = 1009, so even a clear detour of 1000 steps is
// cheaper.
constexpr double BLOCKED_TILE_COST = 1000;

}  // namespace

AStarOverworldVerifyNode::AStarOverworldVerifyNode(const AStarOverworldVerifyNode& parent, const OverworldTile& tile,
                                                   OverworldVehicleType vehicleType)
    : GridNode(parent, tile, tile.IsBlocked() ? BLOCKED_TILE_COST : 1), vehicleType(vehicleType) {}

std::vector<OverworldLocation> AStarOverworldVerifyNode::FindPath(const OverworldMap& map,
                                                                  const OverworldLocation& start,
                                                                  const OverworldLocation& goal,
                                                                  OverworldVehicleType vehicleType) {
  GridSearch search(map, goal);
  return Select(search.FindPath(AStarOverworldVerifyNode(search, start, vehicleType)),
                [](const GridNode* node) { return node->Location(); });
}

std::unique_ptr<GridNode> AStarOverworldVerifyNode::StepTo(const OverworldTile& tile) const {
  // Tiles that link to another location are refused, even as the goal.
  if (Search().Map().DoesTileLinkToLocation(tile.Location())) return nullptr;
  // The vehicle is dropped on the first tile that isn't water, and later nodes inherit None, so it
  // isn't regained on that route.
  const OverworldVehicleType next = tile.StaticData()->IsWater() ? vehicleType : OverworldVehicleType::None;
  if (!tile.IsBaseTerrainPassable(next, false)) return nullptr;
  return std::make_unique<AStarOverworldVerifyNode>(*this, tile, next);
}

}  // namespace velmora
