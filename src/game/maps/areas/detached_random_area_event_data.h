/*
 * Declares a timed event's data together with its goals, each part passing its own fields to an
 * Archive.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"

namespace velmora {

class Archive;
// A forward declaration is enough here, and the source file includes the full type.
struct UnAdjustedPlayerReward;

VELMORA_ENUM(CampaignGoalType, ClearAll = 0);

struct DetachedRandomAreaEventGoalData {
  CampaignGoalType type = CampaignGoalType::ClearAll;
  bool isCompleted = false;

  void Fields(Archive& a);
};

// The times, goals and rewards of a guild campaign.
struct DetachedRandomAreaEventData {
  int32_t rank = 0;
  int64_t creationTime = 0;
  int64_t endTime = 0;
  int64_t removalTime = 0;
  // Stored apart from the goals' own flags, and not computed from them here.
  bool isCompleted = false;
  std::vector<DetachedRandomAreaEventGoalData> goals;
  std::vector<Ref<UnAdjustedPlayerReward>> completionRewards;

  bool IsActive() const;

  void Fields(Archive& a);
};

}  // namespace velmora
