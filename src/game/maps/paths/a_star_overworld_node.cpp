/*
 * Decides which tiles the party may step onto while a path is searched, and what it travels on
 * afterwards. StepTo applies the rules common to both ways of travel, then hands over to WalkTo or
 * SailTo. These end in EnterIf, which builds the next node or returns null to refuse the tile.
 */
#include "game/maps/paths/a_star_overworld_node.h"

#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"

namespace velmora {

// Row distance plus column distance: from row 2, column 3 to a goal at row 5, column 1 it is 3 + 2
// = 5.
double AStarOverworldNode::Calculate() const {
  return std::abs(Location().row - Search().Goal().row) + std::abs(Location().col - Search().Goal().col);
}

std::unique_ptr<GridNode> AStarOverworldNode::StepTo(const OverworldTile& tile) const {
  if (!tile.IsVisible() && !options->ignoreCharacters && !options->includeHiddenTiles) return nullptr;
  const bool isGoal = tile.Location() == Search().Goal();
  // Structures and the keepOff tile can end a path but never lie in the middle of one.
  if ((tile.HasStructure() || options->keepOff == tile.Location()) && !isGoal) return nullptr;
  if (!vehicleData || vehicleData->type == OverworldVehicleType::None) return WalkTo(tile, isGoal);
  return vehicleData->type == OverworldVehicleType::Ship ? SailTo(tile, isGoal) : nullptr;
}

std::unique_ptr<GridNode> AStarOverworldNode::WalkTo(const OverworldTile& tile, bool isGoal) const {
  if (tile.IsTerrainPassable(OverworldVehicleType::None))
    return EnterIf(isGoal || options->ignoreCharacters || !tile.IsOccuipied(), tile, vehicleData);
  // Ground that can't be walked on is entered only as the goal, and only when something there is
  // worth reaching.
  if (!tile.HasVehicles())
    return EnterIf(isGoal && (tile.HasRewards(false) || tile.HasTileRequirements() || tile.HasCharacters()), tile,
                   vehicleData);
  // With allowVehicleChange the party boards, so the new node carries the tile's vehicle and the
  // next step goes by that vehicle's type. Without it the tile can only be the goal, and the party
  // stays on foot.
  return EnterIf(options->allowVehicleChange || isGoal, tile,
                 options->allowVehicleChange ? tile.DynamicData()->vehicleData : vehicleData);
}

std::unique_ptr<GridNode> AStarOverworldNode::SailTo(const OverworldTile& tile, bool isGoal) const {
  if (tile.IsTerrainPassable(OverworldVehicleType::Ship))
    return EnterIf(options->ignoreCharacters || !tile.IsOccuipied() || (isGoal && !tile.HasVehicles()), tile,
                   vehicleData);
  // Going ashore passes a null vehicle, so later steps use WalkTo. An occupied shore tile is
  // accepted only as the goal.
  const bool mayLand = isGoal || (options->allowVehicleChange && !tile.IsOccuipied());
  return EnterIf(mayLand && tile.IsTerrainPassable(OverworldVehicleType::None), tile, nullptr);
}

std::unique_ptr<GridNode> AStarOverworldNode::EnterIf(bool isAllowed, const OverworldTile& tile,
                                                      const Ref<OverworldVehicleData>& vehicle) const {
  return isAllowed ? std::make_unique<AStarOverworldNode>(*this, tile, vehicle) : nullptr;
}

}  // namespace velmora
