/*
 * Supplies the A* search with cells, step costs and distance estimates for a campaign's hex map.
 * Each node hands its map and bounds on to its successors, so one search keeps to the same rules
 * throughout.
 */
#include "game/campaigns/map/a_star_campaign_hex_node.h"

namespace velmora {

namespace {

// A detour of 50 open hexes costs 50 and beats a single blocked hex at 100; a hole costs as much
// as 100 blocked hexes.
constexpr double OPEN_HEX_COST = 1;
constexpr double BLOCKED_HEX_COST = 100;
constexpr double HOLE_COST = 10000;

Hex ToCube(OffsetCoord cell) { return OffsetCoord::QoffsetToCube(cell, OffsetCoord::ODD); }
OffsetCoord CellOf(const AStarNode& node) { return static_cast<const AStarCampaignHexNode&>(node).HexLocation(); }

double StepCost(const CampaignHexes& map, OffsetCoord cell) {
  const auto found = map.find(cell);
  if (found == map.end()) return HOLE_COST;
  return found->second->IsBlocked() ? BLOCKED_HEX_COST : OPEN_HEX_COST;
}

}  // namespace

std::array<OffsetCoord, Hex::DIRECTION_COUNT> AStarCampaignHexNode::CellsAround(OffsetCoord cell) {
  std::array<OffsetCoord, Hex::DIRECTION_COUNT> cells;
  for (int32_t direction = 0; direction < Hex::DIRECTION_COUNT; ++direction)
    cells[direction] = OffsetCoord::QoffsetFromCube(ToCube(cell).Neighbor(direction), OffsetCoord::ODD);
  return cells;
}

bool AStarCampaignHexNode::IsSameState(const AStarNode& node) const { return hexLocation == CellOf(node); }

// The distance in hexes never exceeds the true cost, as a step covers one cell and costs at least
// 1.
double AStarCampaignHexNode::Calculate() const { return ToCube(hexLocation).Distance(ToCube(CellOf(GoalNode()))); }

void AStarCampaignHexNode::GetSuccessors(std::vector<std::unique_ptr<AStarNode>>& successors) const {
  for (const OffsetCoord cell : CellsAround(hexLocation)) {
    const double cost = StepCost(*map, cell);
    // Without bounds the cost itself decides, which shuts out holes as well as blocked hexes.
    const bool mayEnter = bounds ? bounds->Contains(cell) : cost == OPEN_HEX_COST;
    if (mayEnter && !(Parent() && CellOf(*Parent()) == cell))
      successors.push_back(std::make_unique<AStarCampaignHexNode>(*this, cost, cell));
  }
}

}  // namespace velmora
