/*
 * Serializes the rewards of a stage and picks out those of its completion that are not meant for
 * exploring alone.
 */
#include "game/maps/rewards/stage_rewards.h"

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "game/player/rewards/player_reward.h"

namespace velmora {

std::vector<Ref<PlayerReward>> StageRewards::CompletionRewards() const {
  // Every entry of completion is dereferenced, so none may be null. The result shares the kept
  // rewards with the stage.
  return Where(completion, [](const auto& reward) { return !reward->IsExploreOnly(); });
}

void StageRewardBundles::Fields(Archive& a) { a("defaultTileRewardBundle", defaultTileRewardBundle); }

void StageRewards::Fields(Archive& a) {
  a("stageRewardBundles", stageRewardBundles);
  a("rewardScales", rewardScales);
  a("possibleOrbRarities", possibleOrbRarities);
  a("orbAmountToDraw", orbAmountToDraw);
  a("chestFaction", chestFaction);
  a("completion", completion);
}

}  // namespace velmora
