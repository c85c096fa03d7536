#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/pathfinding/a_star.h"
#include "game/campaigns/map/a_star_campaign_hex_node.h"
#include "game/campaigns/map/campaign_map_data.h"

namespace velmora {
namespace {

// A map of 5 x 5 cells, all open but those given as blocked, less those given as holes.
CampaignHexes Map(const std::vector<OffsetCoord>& blocked, const std::vector<OffsetCoord>& holes) {
  CampaignHexes hexes;
  for (int32_t col = 0; col < 5; ++col) {
    for (int32_t row = 0; row < 5; ++row) {
      const OffsetCoord cell{col, row};
      if (std::ranges::count(holes, cell) > 0) continue;
      const bool isBlocked = std::ranges::count(blocked, cell) > 0;
      hexes[cell] = MakeRef<CampaignMapHexData>(cell, isBlocked ? CampaignHexState::Blocked : CampaignHexState::Locked);
    }
  }
  return hexes;
}

constexpr HexMapBounds BOUNDS{.xMin = 0, .xMax = 5, .yMin = 0, .yMax = 5};

// The search from one side of the map to the other prefers open hexes, crosses a blocked one only where it must, and a
// cell with no hex at all only where nothing else leads on; the cost of the way is the sum of its steps.
TEST(CampaignPathSearchTest, PrefersOpenHexesThenBlockedOnesThenHoles) {
  struct Case {
    const char* name;
    std::vector<OffsetCoord> blocked, holes;
    double cost;
  };
  const OffsetCoord start{0, 2};
  const OffsetCoord goal{4, 2};
  // Four steps lead straight across; a wall in the middle column costs one blocked step; a wall of holes with one
  // blocked hex in it is crossed there; a wall of holes alone costs one hole.
  const std::vector<OffsetCoord> column = {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}};
  const std::vector<OffsetCoord> holesButOne = {{2, 0}, {2, 1}, {2, 2}, {2, 3}};
  for (const Case& c :
       {Case{"open", {}, {}, 4}, Case{"blocked wall", column, {}, 3 + 100},
        Case{"holes with a blocked hex", {{2, 4}}, holesButOne, 3 + 2 + 100}, Case{"holes", {}, column, 3 + 10000}}) {
    SCOPED_TRACE(c.name);
    const CampaignHexes hexes = Map(c.blocked, c.holes);
    AStar search;
    const auto path =
        search.FindPath(AStarCampaignHexNode(start, hexes, BOUNDS), AStarCampaignHexNode(goal, hexes, BOUNDS));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front()->HexLocation(), start);
    EXPECT_EQ(path.back()->HexLocation(), goal);
    EXPECT_DOUBLE_EQ(path.back()->Cost(), c.cost);
  }
}

// With bounds, every cell inside them is a successor, hex or not, and none outside, though the map holds a hex there;
// without bounds only the open hexes of the map are, and never the step back to the parent.
TEST(CampaignPathSearchTest, SuccessorsKeepToTheBoundsOrElseToOpenHexes) {
  CampaignHexes hexes = Map({{1, 0}}, {{0, 1}});
  hexes[OffsetCoord{-1, 0}] = MakeRef<CampaignMapHexData>(OffsetCoord{-1, 0}, CampaignHexState::Locked);
  auto cellsOf = [](const std::vector<std::unique_ptr<AStarNode>>& nodes) {
    std::vector<OffsetCoord> cells;
    for (const auto& node : nodes) cells.push_back(static_cast<const AStarCampaignHexNode&>(*node).HexLocation());
    std::ranges::sort(cells,
                      [](OffsetCoord a, OffsetCoord b) { return std::pair(a.col, a.row) < std::pair(b.col, b.row); });
    return cells;
  };
  const OffsetCoord corner{0, 0};
  std::vector<std::unique_ptr<AStarNode>> successors;
  AStarCampaignHexNode(corner, hexes, BOUNDS).GetSuccessors(successors);
  for (const OffsetCoord cell : cellsOf(successors)) {
    EXPECT_TRUE(BOUNDS.Contains(cell)) << cell.ToString();
  }
  EXPECT_EQ(std::ranges::count(cellsOf(successors), OffsetCoord{0, 1}), 1) << "a hole inside the bounds";
  EXPECT_EQ(std::ranges::count(cellsOf(successors), OffsetCoord{1, 0}), 1) << "a blocked hex inside the bounds";

  successors.clear();
  const AStarCampaignHexNode unbounded(corner, hexes, std::nullopt);
  unbounded.GetSuccessors(successors);
  for (const OffsetCoord cell : cellsOf(successors)) {
    ASSERT_TRUE(hexes.contains(cell)) << cell.ToString();
    EXPECT_FALSE(hexes.at(cell)->IsBlocked()) << cell.ToString();
  }
  EXPECT_EQ(std::ranges::count(cellsOf(successors), OffsetCoord{-1, 0}), 1)
      << "an open hex beyond where bounds would be";

  // A successor's own successors leave out the cell it came from.
  ASSERT_FALSE(successors.empty());
  const auto& child = static_cast<const AStarCampaignHexNode&>(*successors.front());
  std::vector<std::unique_ptr<AStarNode>> next;
  child.GetSuccessors(next);
  EXPECT_EQ(std::ranges::count(cellsOf(next), corner), 0);
}

}  // namespace
}  // namespace velmora
