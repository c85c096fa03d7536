#pragma once

#include <optional>
#include <string>

#include "game/campaigns/campaign.h"
#include "game/save/places/detached_random_area.h"
#include "game/save/places/player_random_area_progress.h"

namespace velmora {

// A replayable region: its definition, the player's saved progress in it, and the campaign that is on now.
class RandomArea {
 public:
  RandomArea(Ref<RandomAreaData> areaData, Ref<PlayerRandomAreaProgress> areaProgress,
             std::optional<DetachedRandomAreaId> detachedRandomAreaId = std::nullopt);

  int32_t Id() const { return data->baseMapId; }
  const Ref<Campaign>& GetCampaign() const { return campaign; }
  // Replaces the area's campaign with one over that level.
  Ref<Campaign> InitLocalCampaign(Ref<CampaignData> campaignData);
  // Makes a campaign and leaves the area as it is.
  Ref<Campaign> InitDetachedCampaign(Ref<CampaignData> campaignData) const;
  void UpdateCampaignsState();

  // The label under which heroes keep their health while they play here.
  std::string HealthLabel() const;
  bool IsComplete() const { return progress->campaignProgress->isComplete; }
  bool DidCollectLevelReward() const { return progress->campaignProgress->didCollectCampaignLevelReward; }
  // Whether the goal of a level pays that. The levels before the current one count as claimed.
  bool HasRewardOfType(RewardType rewardType, bool includeClaimedRewards) const;

  const Ref<RandomAreaData> data;
  const Ref<PlayerRandomAreaProgress> progress;
  // Only a guild's area has one.
  const std::optional<DetachedRandomAreaId> detachedRandomAreaId;

 private:
  Ref<Campaign> campaign;
};

}  // namespace velmora
