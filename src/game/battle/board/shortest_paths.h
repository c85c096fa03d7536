#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

class BattleHex;
class BattleHexMap;

struct PathConstraints {
  // A walk may end in mud, but not cross it.
  bool stopAtMud = false;
  bool ignoreOccupied = false;

  bool operator==(const PathConstraints&) const = default;
};

// Step counts over one board, by one flood from each start that is asked about.
//
// Each board keeps its own counts, and forgets them as soon as a tile changes; a hero coming or going forgets only the
// counts that heroes stop. Any number of questions from one start, under one set of constraints, cost one flood.
class ShortestPaths {
 public:
  using Constraints = PathConstraints;

  static constexpr int32_t UNREACHABLE = std::numeric_limits<int32_t>::max();

  explicit ShortestPaths(const BattleHexMap& map) : map(map) {}

  // A hero's cell can be reached but not crossed, unless heroes are ignored. The start itself is UNREACHABLE.
  int32_t ComputeIfNeeded(const BattleHex& startPosition, const BattleHex& endPosition, Constraints constraints);
  // From the start and under the constraints of the last question; UNREACHABLE before the first, and once forgotten.
  int32_t GetStepsCountToDestination(const BattleHex& endPosition) const {
    return lastFlood && lastFlood->isComputed ? lastFlood->startHexToPathLength[IndexOf(endPosition)] : UNREACHABLE;
  }
  void Reset();
  // Keeps the counts that ignore heroes.
  void ResetOccupied();

 private:
  struct Flood {
    // By cell index.
    std::vector<int32_t> startHexToPathLength;
    bool isComputed = false;
  };

  size_t IndexOf(const BattleHex& hex) const;
  Flood& FloodFor(const BattleHex& start, Constraints constraints);
  void Compute(const BattleHex& start, Constraints constraints, Flood& flood);

  const BattleHexMap& map;
  // Indexed by ignoreOccupied, stopAtMud and the start's cell index. A flood keeps its room when it is forgotten.
  std::array<std::array<std::vector<Flood>, 2>, 2> floods;
  // The work queue of (cell, steps), kept from one flood to the next.
  std::vector<std::pair<const BattleHex*, int32_t>> bfsNeighbours;
  // The flood from the start and under the constraints of the last question.
  const Flood* lastFlood = nullptr;
};

}  // namespace velmora
