/*
 * Ties an area's definition and saved progress to the campaign being played. A guild's area takes
 * its campaign from the override data and leaves state and update time alone, while other areas go
 * through InitLocalCampaign, which sets both. Each campaign made here is handed the area's own
 * campaign progress.
 */
#include "game/campaigns/random_area.h"

#include "core/time/timestamps.h"
#include "game/data/consts/battle_consts.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

RandomArea::RandomArea(Ref<RandomAreaData> areaData, Ref<PlayerRandomAreaProgress> areaProgress,
                       std::optional<DetachedRandomAreaId> detachedRandomAreaId)
    : data(std::move(areaData)),
      progress(std::move(areaProgress)),
      detachedRandomAreaId(std::move(detachedRandomAreaId)) {
  // The parameters have been moved from by now, so only the members may be read.
  if (data->areaType == AreaType::Guild) {
    campaign = InitDetachedCampaign(data->overrideCampaignData);
  } else {
    InitLocalCampaign(nullptr);
  }
}

Ref<Campaign> RandomArea::InitLocalCampaign(Ref<CampaignData> campaignData) {
  campaign = InitDetachedCampaign(std::move(campaignData));
  UpdateCampaignsState();
  // Zero means that no time was set yet. The first call stores one less than the present
  // timestamp, and later calls keep it.
  if (progress->lastUpdateTime == 0) progress->lastUpdateTime = ToTimestamp(TimeProvider().Now()) - 1;
  return campaign;
}

Ref<Campaign> RandomArea::InitDetachedCampaign(Ref<CampaignData> campaignData) const {
  return MakeRef<Campaign>(data, std::move(campaignData), progress->campaignProgress);
}

void RandomArea::UpdateCampaignsState() {
  // A locked campaign keeps the state it has; nothing here sets it back to locked.
  if (!campaign->IsLocked()) campaign->progress->state = CampaignProgressState::Available;
}

std::string RandomArea::HealthLabel() const {
  namespace Labels = GameConsts::Healing::PredefinedLabels;
  return data->areaType == AreaType::Guild ? Labels::GUILD_CAMPAIGN : Labels::OFFLINE_CAMPAIGNS;
}

bool RandomArea::HasRewardOfType(RewardType rewardType, bool includeClaimedRewards) const {
  int32_t number = 0;
  for (const CampaignMapLevel& level : data->CampaignMapLevels()) {
    // The count must rise before the skip below. At map level 3, levels 1 and 2 count as claimed
    // and level 3 does not.
    const bool isClaimed = ++number < progress->campaignProgress->mapLevel;
    if (isClaimed && !includeClaimedRewards) continue;
    if (level.goalTileReward && level.goalTileReward->rewardType == rewardType) return true;
  }
  return false;
}

}  // namespace velmora
