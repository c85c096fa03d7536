/*
 * Records loot twice, as contents of the bag and as a note of where it was found.
 */
#include "game/maps/explore/player_explore_progress.h"

#include "game/data/stages/stage_state.h"

namespace velmora {

void PlayerExploreProgress::AddReward(const Ref<PlayerReward>& reward, const OverworldLocation& location,
                                      const StageState& stageState) {
  AddRewards({reward}, location, stageState);
}

void PlayerExploreProgress::AddRewards(const std::vector<Ref<PlayerReward>>& rewards, const OverworldLocation& location,
                                       const StageState& stageState) {
  for (const Ref<PlayerReward>& reward : rewards) playerInventory.AddReward(reward);
  // One note for each call, however many rewards it brought, and written only after the bag has
  // announced them all.
  rewardCollection.push_back({location, stageState.label, {}});
}

}  // namespace velmora
