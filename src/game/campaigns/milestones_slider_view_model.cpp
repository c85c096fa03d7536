/*
 * Turns a campaign's map level into a window of five steps with label, reward and state.
 * GetStatesDto rebuilds the one stored list and returns a reference to it, so the next call
 * overwrites what an earlier caller holds. CurrentIndex reads that same list and gives -1 until it
 * has been built.
 */
#include "game/campaigns/milestones_slider_view_model.h"

#include "core/text/format.h"
#include "game/campaigns/campaign.h"
#include "game/campaigns/campaign_reward_provider.h"
#include "game/data/enums/saga_difficulty.h"
#include "game/rewards/chance/chance_reward.h"

namespace velmora {

const std::vector<MilestoneStepDto>& MilestonesSliderViewModel::GetStatesDto(const Campaign& campaign) {
  // Map level 0, before a difficulty is chosen, shows the first window.
  const int32_t first = 1 + NUMBER_OF_MILESTONES * ((campaign.MapLevel() - 1) / NUMBER_OF_MILESTONES);
  milestoneStepDtos.clear();
  for (int32_t level = first; level < first + NUMBER_OF_MILESTONES; ++level) {
    milestoneStepDtos.push_back({.label = Format(LEVEL_LABEL, level),
                                 .reward = rewardProvider->GetChanceRewardForLevel(
                                     static_cast<SagaDifficulty>(campaign.SelectedDifficulty()), level),
                                 .stepState = GetStepStateFromMapLevel(campaign, level)});
  }
  return milestoneStepDtos;
}

// The index is a map level, not a position in the window. Once the current level's reward is
// collected, no step is Current.
MilestoneStepState MilestonesSliderViewModel::GetStepStateFromMapLevel(const Campaign& campaign, int32_t index) {
  if (index < campaign.MapLevel()) return MilestoneStepState::Completed;
  if (index > campaign.MapLevel()) return MilestoneStepState::Default;
  return campaign.progress->didCollectCampaignLevelReward ? MilestoneStepState::Completed : MilestoneStepState::Current;
}

int32_t MilestonesSliderViewModel::CurrentIndex() const {
  for (int32_t index = 0; index < static_cast<int32_t>(milestoneStepDtos.size()); ++index) {
    if (milestoneStepDtos[static_cast<size_t>(index)].stepState == MilestoneStepState::Current) return index;
  }
  return -1;
}

}  // namespace velmora
