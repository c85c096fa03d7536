/*
 * Counts steps between cells by breadth-first floods, kept for each start and set of constraints.
 * ComputeIfNeeded finds the flood's slot, fills it if it is not marked as computed, and makes it
 * the one that GetStepsCountToDestination reads. The resets merely clear that mark.
 */
#include "game/battle/board/shortest_paths.h"

#include "game/battle/board/battle_hex_map.h"

namespace velmora {

int32_t ShortestPaths::ComputeIfNeeded(const BattleHex& startPosition, const BattleHex& endPosition,
                                       Constraints constraints) {
  Flood& flood = FloodFor(startPosition, constraints);
  if (!flood.isComputed) Compute(startPosition, constraints, flood);
  lastFlood = &flood;
  return GetStepsCountToDestination(endPosition);
}

size_t ShortestPaths::IndexOf(const BattleHex& hex) const { return map.IndexOf(hex); }

void ShortestPaths::Reset() {
  for (auto& byMud : floods) {
    for (std::vector<Flood>& byStart : byMud) {
      for (Flood& flood : byStart) flood.isComputed = false;
    }
  }
}

void ShortestPaths::ResetOccupied() {
  for (std::vector<Flood>& byStart : floods[false]) {
    for (Flood& flood : byStart) flood.isComputed = false;
  }
}

ShortestPaths::Flood& ShortestPaths::FloodFor(const BattleHex& start, Constraints constraints) {
  std::vector<Flood>& byStart = floods[constraints.ignoreOccupied][constraints.stopAtMud];
  // Sized once, on first use, so lastFlood keeps pointing at a live element when other starts are
  // asked about.
  if (byStart.empty()) byStart.resize(map.AllHexes().size());
  return byStart[map.IndexOf(start)];
}

void ShortestPaths::Compute(const BattleHex& start, Constraints constraints, Flood& flood) {
  std::vector<int32_t>& steps = flood.startHexToPathLength;
  steps.assign(map.AllHexes().size(), UNREACHABLE);
  // UNREACHABLE also marks cells not yet visited, so the start holds 0 during the flood to keep
  // the walk from re-entering it.
  steps[map.IndexOf(start)] = 0;
  bfsNeighbours.clear();
  bfsNeighbours.reserve(steps.size());
  bfsNeighbours.emplace_back(&start, 0);
  for (size_t next = 0; next < bfsNeighbours.size(); ++next) {
    const auto [cell, count] = bfsNeighbours[next];
    for (const BattleHex* hex : map.Adjacent(*cell)) {
      if (!hex || hex->IsBlocked() || steps[map.IndexOf(*hex)] != UNREACHABLE) continue;
      // The count is stored before the walk may end here: a hero two steps away gets 2, while
      // cells reachable only through that hero stay UNREACHABLE.
      steps[map.IndexOf(*hex)] = count + 1;
      // A hero's cell can be reached but not crossed; nor can mud, on a walk that it stops.
      const bool endsWalk = (!constraints.ignoreOccupied && hex->GetCharacter()) ||
                            (constraints.stopAtMud && hex->Type() == TileType::Mud);
      if (!endsWalk) bfsNeighbours.emplace_back(hex, count + 1);
    }
  }
  steps[map.IndexOf(start)] = UNREACHABLE;
  flood.isComputed = true;
}

}  // namespace velmora
