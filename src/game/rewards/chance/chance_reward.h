#pragma once

#include <optional>
#include <string>

#include "core/di/inject.h"
#include "game/rewards/chance/chance_reward_data.h"

namespace velmora {

// A box whose contents are drawn from reward bundles when it is opened.
class ChanceReward {
 public:
  ChanceReward(Ref<ChanceRewardBaseData> baseData, ChanceRewardType type)
      : chanceRewardBaseData(std::move(baseData)), chanceRewardType(type) {}

  std::string DisplayName() const { return chanceRewardBaseData->displayName; }
  std::string Description() const;
  const SpriteWithScale& PreviewSprite() const { return chanceRewardBaseData->spritePack.previewSprite; }
  const SpriteWithScale& ClosedSprite() const { return chanceRewardBaseData->spritePack.closedSprite; }
  const SpriteWithScale& OpenedSprite() const { return chanceRewardBaseData->spritePack.openedSprite; }
  int32_t NumberOfRewards() const;
  Ref<PlayerReward> AsPlayerReward() const;
  // In the order in which a preview lists them.
  const std::vector<Ref<RewardWithRange>>& PossibleRewards() const;

  // Every call draws anew. Rewards of one kind are merged.
  PlayerRewards DrawRewards();

 private:
  Ref<ChanceRewardBaseData> chanceRewardBaseData;
  ChanceRewardType chanceRewardType;
  Inject<IRewardDataContainer> rewardDataContainer;
  mutable std::optional<std::vector<Ref<RewardWithRange>>> possibleRewards;
};

// The box that a reward of the type ChanceReward stands for; empty, with an error logged, when there is none.
Ref<ChanceReward> ConvertToChanceReward(const PlayerReward& playerReward);

}  // namespace velmora
