#include "game/battle/board/shortest_paths.h"

#include "game/battle/board/battle_hex_map.h"

namespace velmora {

int32_t ShortestPaths::ComputeIfNeeded(const BattleHexMap& map, const BattleHex& startPosition,
                                       const BattleHex& endPosition, Constraints constraints) {
  std::vector<Counts>& byStart = floods[constraints.ignoreOccupied][constraints.stopAtMud];
  if (byStart.empty()) byStart.resize(map.AllHexes().size());
  Counts& counts = byStart[map.IndexOf(startPosition)];
  if (counts.empty()) counts = Flood(map, startPosition, constraints);
  return counts[map.IndexOf(endPosition)];
}

void ShortestPaths::Reset() { floods = {}; }

void ShortestPaths::ResetOccupied() {
  for (std::vector<Counts>& byStart : floods[false]) byStart.clear();
}

ShortestPaths::Counts ShortestPaths::Flood(const BattleHexMap& map, const BattleHex& start, Constraints constraints) {
  Counts counts(map.AllHexes().size(), UNREACHABLE);
  counts[map.IndexOf(start)] = 0;
  std::vector<const BattleHex*> queue;
  queue.reserve(counts.size());
  queue.push_back(&start);
  for (size_t next = 0; next < queue.size(); ++next) {
    const int32_t steps = counts[map.IndexOf(*queue[next])] + 1;
    for (const BattleHex* hex : map.Adjacent(*queue[next])) {
      if (!hex || hex->IsBlocked() || counts[map.IndexOf(*hex)] != UNREACHABLE) continue;
      counts[map.IndexOf(*hex)] = steps;
      const bool endsWalk = (!constraints.ignoreOccupied && hex->GetCharacter()) ||
                            (constraints.stopAtMud && hex->Type() == TileType::Mud);
      if (!endsWalk) queue.push_back(hex);
    }
  }
  counts[map.IndexOf(start)] = UNREACHABLE;
  return counts;
}

}  // namespace velmora
