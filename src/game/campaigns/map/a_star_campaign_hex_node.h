#pragma once

#include <optional>

#include "core/collections/ordered_map.h"
#include "core/hex/offset_coord.h"
#include "core/pathfinding/a_star.h"
#include "game/campaigns/map/campaign_map_data.h"

namespace velmora {

// In the order in which the cells got their hexes.
using CampaignHexes = OrderedMap<OffsetCoord, Ref<CampaignMapHexData>>;

// Columns and rows; the upper ends are outside.
struct HexMapBounds {
  int32_t xMin = 0;
  int32_t xMax = 0;
  int32_t yMin = 0;
  int32_t yMax = 0;

  bool Contains(OffsetCoord cell) const {
    return cell.col >= xMin && cell.col < xMax && cell.row >= yMin && cell.row < yMax;
  }
};

// A step over a campaign's hex map. Within bounds it crosses blocked hexes when it must and holes as a last resort;
// without bounds it keeps to the open hexes.
class AStarCampaignHexNode final : public AStarNode {
 public:
  AStarCampaignHexNode(OffsetCoord location, const CampaignHexes& map, std::optional<HexMapBounds> bounds)
      : hexLocation(location), map(&map), bounds(bounds) {}
  AStarCampaignHexNode(const AStarCampaignHexNode& parent, double stepCost, OffsetCoord location)
      : AStarNode(&parent, parent.Cost() + stepCost), hexLocation(location), map(parent.map), bounds(parent.bounds) {}

  // The six cells around one, in the order of the hex directions.
  static std::array<OffsetCoord, Hex::DIRECTION_COUNT> CellsAround(OffsetCoord cell);

  OffsetCoord HexLocation() const { return hexLocation; }

  bool IsSameState(const AStarNode& node) const override;
  double Calculate() const override;
  void GetSuccessors(std::vector<std::unique_ptr<AStarNode>>& successors) const override;

 private:
  OffsetCoord hexLocation;
  const CampaignHexes* map;
  std::optional<HexMapBounds> bounds;
};

}  // namespace velmora
