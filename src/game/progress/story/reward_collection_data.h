#pragma once

#include <string>
#include <vector>

#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class Archive;

// Either a reward taken on a tile during one stage state, or a one-time reward slot with the states it counts in.
struct RewardCollectionData {
  OverworldLocation location;
  std::string stageStateId;
  std::vector<std::string> allowedStageStateIds;

  // Same tile, and the same state or one that either side allows. Not transitive: meant for searching lists.
  bool Equals(const RewardCollectionData& other) const;

  void Fields(Archive& a);
};

}  // namespace velmora
