/*
 * Tests hex coordinates, rounding and line drawing, then the A* search and its sorted Heap. The
 * hex tests convert there and back and expect the starting hex, and they fix the outcome where a
 * point lies exactly between two hexes. GridNode turns a small character map into a search problem
 * by supplying the state check, the estimate and the neighbours that AStar works with.
 */
#include <gmock/gmock.h>

#include "core/hex/layout.h"
#include "core/hex/offset_coord.h"
#include "core/pathfinding/a_star.h"

namespace velmora {
namespace {

using testing::ElementsAre;

TEST(Hex, ConvertsBetweenCoordinates) {
  // The three coordinates must add up to 0.
  EXPECT_THROW(Hex(1, 1, 1), std::invalid_argument);
  EXPECT_EQ(OffsetCoord::QoffsetFromCube({-1, 0, 1}, OffsetCoord::ODD), (OffsetCoord{-1, -1}));
  EXPECT_EQ(OffsetCoord::QoffsetFromCube({1, 0, -1}, OffsetCoord::EVEN), (OffsetCoord{1, 1}));
  // The pairs above read the same either way round; only unequal numbers show the order in which
  // ToString prints them.
  EXPECT_EQ(OffsetCoord::RoffsetFromCube({0, 1, -1}, OffsetCoord::ODD).ToString(), "1,0");
  for (int direction = 0; direction < Hex::DIRECTION_COUNT; ++direction) {
    const Hex hex = Hex::Direction(direction).Scale(3).Add(Hex::DIAGONALS[direction]);
    // Three steps straight plus one diagonal, which is two steps away, make 5.
    EXPECT_EQ(hex.Distance({}), 5);
    EXPECT_EQ(OffsetCoord::QoffsetToCube(OffsetCoord::QoffsetFromCube(hex, OffsetCoord::ODD), OffsetCoord::ODD), hex);
    EXPECT_EQ(OffsetCoord::RoffsetToCube(OffsetCoord::RoffsetFromCube(hex, OffsetCoord::EVEN), OffsetCoord::EVEN), hex);
    EXPECT_EQ(DoubledCoord::QdoubledFromCube(hex).QdoubledToCube(), hex);
    EXPECT_EQ(DoubledCoord::RdoubledFromCube(hex).RdoubledToCube(), hex);
    for (const auto& orientation : {HexLib::Layout::FLAT, HexLib::Layout::HEX_POINTY}) {
      const HexLib::Layout layout{orientation, {10, -15}, {35, 71}};
      // Pixel conversion yields fractions, so HexRound is needed before comparing.
      EXPECT_EQ(layout.PixelToHex(layout.HexToPixel(hex)).HexRound(), hex);
    }
  }
}

TEST(Hex, RoundsAndDrawsLinesConsistently) {
  // Rounding halves away from zero would give 1, -1, 0, which is also a valid hex; this settles
  // the tie on the origin.
  EXPECT_EQ(FractionalHex(0.5, -0.5, 0).HexRound(), Hex());
  // Plain rounding gives 0, 0, -1, which does not add up to 0. The first coordinate moved
  // furthest, by 0.4, so it is recomputed from the others as 1.
  EXPECT_EQ(FractionalHex(0.4, 0.3, -0.7).HexRound(), Hex(1, 0, -1));
  // The midpoint 1, -0.5, -0.5 lies on the edge between two hexes, so the expected middle hex
  // fixes which side wins.
  EXPECT_THAT(FractionalHex::HexLinedraw({}, {2, -1, -1}), ElementsAre(Hex(), Hex(1, 0, -1), Hex(2, -1, -1)));
  EXPECT_THAT(FractionalHex::HexLinedraw({}, {1, -2, 1}), ElementsAre(Hex(), Hex(1, -1, 0), Hex(1, -2, 1)));
  EXPECT_THAT(FractionalHex::HexLinedraw({}, {}), ElementsAre(Hex()));
}

// Indexed as GRID[y][x]: '#' is a wall, and a digit is the cost of entering that cell.
constexpr std::string_view GRID[] = {"1#111#1111", "1#1#1#1111", "1#1#1#1111", "1#1#1#1111", "1#1#1#1111",
                                     "1#1#1#1111", "1#1#1#1111", "1#1#1#1111", "1#1#1#1211", "111#112321"};

struct GridNode : AStarNode {
  GridNode(int x, int y, const GridNode* parent = nullptr, double cost = 0) : AStarNode(parent, cost), x(x), y(y) {}

  bool IsSameState(const AStarNode& node) const override {
    const auto& other = static_cast<const GridNode&>(node);
    return x == other.x && y == other.y;
  }

  double Calculate() const override {
    const auto& goal = static_cast<const GridNode&>(GoalNode());
    // Counts the steps with diagonals allowed. Entering a cell costs at least 1, so this never
    // exceeds the true remaining cost.
    return std::max(std::abs(x - goal.x), std::abs(y - goal.y));
  }

  void GetSuccessors(std::vector<std::unique_ptr<AStarNode>>& successors) const override {
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}}) {
      // The range checks must come first, since they keep the GRID lookup inside the map.
      if (!IsInRange(x + dx, 0, 10) || !IsInRange(y + dy, 0, 10) || GRID[y + dy][x + dx] == '#') continue;
      // Subtracting '0' turns the digit into its number: entering a '2' adds 50 - 48 = 2.
      auto next = std::make_unique<GridNode>(x + dx, y + dy, this, Cost() + GRID[y + dy][x + dx] - '0');
      // Skips the step straight back to the parent; the start node has none.
      if (!Parent() || !next->IsSameState(*Parent())) successors.push_back(std::move(next));
    }
  }

  int x, y;
};

TEST(AStar, BreaksTiesByTheOrderOfSuccessors) {
  AStar solver;
  const auto path = solver.FindPath(GridNode(0, 0), GridNode(9, 9));
  std::string steps;
  for (const GridNode* node : path) steps += std::to_string(node->x) + std::to_string(node->y) + " ";
  EXPECT_EQ(steps, "00 01 02 03 04 05 06 07 08 19 28 27 26 25 24 23 22 21 30 41 42 43 44 45 46 47 48 59 68 77 88 99 ");
  // The path takes 31 steps through cells of cost 1, avoiding the 2s and 3 near the goal.
  EXPECT_EQ(path.back()->Cost(), 31);
  // The goal is a wall, so no path exists and the result is empty.
  EXPECT_TRUE(solver.FindPath(GridNode(0, 0), GridNode(1, 0)).empty());
  EXPECT_EQ(solver.FindPath(GridNode(2, 2), GridNode(2, 2)).size(), 1u);
}

TEST(Heap, StaysSorted) {
  Heap<int> heap;
  for (const int number : {2, 1, 3, 1, 2, 2}) heap.Add(number);
  heap.LimitOccurrences(2, 2);
  // Of the three 2s, two may stay.
  EXPECT_THAT(heap.Elements(), ElementsAre(1, 1, 2, 2, 3));
  heap.RemoveDuplicates();
  heap.SetAddDuplicates(false);
  EXPECT_EQ(heap.Add(2), -1);
  // Pop takes the largest first, and the braces guarantee that the calls run from left to right.
  EXPECT_THAT((std::vector{heap.Pop(), heap.Pop(), heap.Pop()}), ElementsAre(3, 2, 1));
  EXPECT_THROW(heap.Pop(), std::logic_error);
}

}  // namespace
}  // namespace velmora
