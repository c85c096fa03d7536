/*
 * Turns a difficulty and a campaign level into a box level through the distribution table, then
 * looks up the campaign box of that level in the chance data. The single lookup passes on whatever
 * it finds, while the list of possible rewards gathers the contents of every box level of a
 * difficulty.
 */
#include "game/campaigns/campaign_reward_provider.h"

#include "game/campaigns/records/campaign_reward_box_distribution_object.h"
#include "game/player/economy/gold_system.h"
#include "game/rewards/chance/chance_reward.h"
#include "game/rewards/chance/chance_reward_data_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_type.h"
#include "game/rewards/records/reward_with_range.h"

namespace velmora {

Ref<ChanceReward> CampaignRewardProvider::GetChanceRewardForLevel(SagaDifficulty sagaDifficulty,
                                                                  int32_t campaignLevel) const {
  const int32_t boxLevel = distribution->ForDifficultyAndLevel(sagaDifficulty, campaignLevel);
  return chanceRewards->GetForType(ChanceRewardType::Campaign, boxLevel);
}

std::vector<Ref<PlayerReward>> CampaignRewardProvider::GetPossibleRewardsForDifficulty(
    SagaDifficulty sagaDifficulty) const {
  PlayerRewards all;
  for (const int32_t boxLevel : distribution->ForDifficulty(sagaDifficulty)) {
    const Ref<ChanceReward> box = chanceRewards->GetForType(ChanceRewardType::Campaign, boxLevel);
    // A box level that the chance data lacks adds nothing to the list.
    if (!box) continue;
    // Copies go into the list, so the merge does not work on the reward objects held by the chance
    // data.
    for (const Ref<RewardWithRange>& possible : box->PossibleRewards()) all.push_back(possible->reward->GetCopy());
  }
  return GoldSystem::GetMergedRewards(all);
}

}  // namespace velmora
