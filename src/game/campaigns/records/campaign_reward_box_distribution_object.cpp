/*
 * Looks up a campaign level's reward box in its difficulty's list, turning the level into a
 * zero-based index: level 1 reads entry 0.
 */
#include "game/campaigns/records/campaign_reward_box_distribution_object.h"

#include "core/collections/list_functions.h"
#include "core/json/archive.h"

namespace velmora {

int32_t CampaignRewardBoxDistributionObject::ForDifficultyAndLevel(SagaDifficulty sagaDifficulty, int32_t level) const {
  return TryGetAtIndex(ForDifficulty(sagaDifficulty), level - 1);
}

void CampaignRewardBoxDistributionObject::Fields(Archive& a) {
  a("campaignRewardBoxDistributions", campaignRewardBoxDistributions);
}

}  // namespace velmora
