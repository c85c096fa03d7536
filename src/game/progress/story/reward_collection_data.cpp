/*
 * Matches collected rewards to reward slots by tile and stage state, and names their fields to the
 * archive.
 */
#include "game/progress/story/reward_collection_data.h"

#include "core/json/archive.h"

namespace velmora {

// The test gives the same answer from either side. A reward taken in state "a" matches a slot
// allowing "a" and "b", but two allowed lists are never compared with each other.
bool RewardCollectionData::Equals(const RewardCollectionData& other) const {
  return location == other.location &&
         (stageStateId == other.stageStateId || std::ranges::count(allowedStageStateIds, other.stageStateId) > 0 ||
          std::ranges::count(other.allowedStageStateIds, stageStateId) > 0);
}

void RewardCollectionData::Fields(Archive& a) {
  a("location", location);
  a("stageStateId", stageStateId);
  a("allowedStageStateIds", allowedStageStateIds);
}

}  // namespace velmora
