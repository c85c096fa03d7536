#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace velmora {

class BattleHex;
class BattleHexMap;

struct PathConstraints {
  // A walk may end in mud, but not cross it.
  bool stopAtMud = false;
  bool ignoreOccupied = false;
};

// Step counts over one board: one flood for each start and set of constraints, kept until the board changes.
class ShortestPaths {
 public:
  using Constraints = PathConstraints;

  static constexpr int32_t UNREACHABLE = std::numeric_limits<int32_t>::max();

  // A hero's cell can be reached but not crossed. The start itself is UNREACHABLE.
  int32_t ComputeIfNeeded(const BattleHexMap& map, const BattleHex& startPosition, const BattleHex& endPosition,
                          Constraints constraints);
  void Reset();
  // Keeps the counts that ignore heroes.
  void ResetOccupied();

 private:
  // By cell index; empty until asked for.
  using Counts = std::vector<int32_t>;

  static Counts Flood(const BattleHexMap& map, const BattleHex& start, Constraints constraints);

  // Indexed by ignoreOccupied, stopAtMud and the start's cell index.
  std::array<std::array<std::vector<Counts>, 2>, 2> floods;
};

}  // namespace velmora
