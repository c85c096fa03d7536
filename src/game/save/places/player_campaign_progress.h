#pragma once

#include <cstdint>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "core/time/date_time.h"

namespace velmora {

class Archive;
struct CampaignMapData;

VELMORA_ENUM(CampaignProgressState, Locked = 0, Available = 1, DEPRECATED_InProgress = 2, DEPRECATED_Unavailable = 3);

// How far the player is in the campaign of one area.
struct PlayerCampaignProgress {
  using States = CampaignProgressState;

  States state = States::Locked;
  int32_t mapLevel = 1;
  // The best level reached in an earlier campaign.
  int32_t historicInfiniteMapLevelProgress = -1;
  Ref<CampaignMapData> hexMap;  // may be empty
  int64_t lastOnlineUpdateTime = 0;
  bool isComplete = false;
  bool didCollectCampaignLevelReward = false;
  int64_t campaignEndTime = 0;
  bool didSelectDifficulty = false;
  int32_t selectedDifficulty = 0;

  PlayerCampaignProgress() = default;
  explicit PlayerCampaignProgress(int32_t mapLevel) : mapLevel(mapLevel) {}

  bool ShouldRefresh() const;
  bool IsDataValid() const;
  // Clears the way for a campaign that runs until `nextEndTime`.
  void Reset(DateTime nextEndTime);

  void Fields(Archive& a);
};

}  // namespace velmora
