#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ownership/ref.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/rewards/stages/reward_scale.h"

namespace velmora {

class Archive;
class IRewardDataContainer;
class PlayerChestLevelsManager;

// A labelled table of weighted rewards. Assignment shares the entries; Copy gives new ones.
struct RewardBundle {
  // A filter answers true for what it excludes.
  using Filter = std::function<bool(const ImmutablePlayerReward&)>;
  using Filters = std::vector<Filter>;

  std::string label;
  std::vector<Ref<RewardProbability>> rewardProbabilities;

  // Excludes the placeholder for orbs of a hero yet to be chosen.
  static bool RandomOrbFilter(const ImmutablePlayerReward& reward);
  static bool OrbFilter(const ImmutablePlayerReward& reward);
  static Filters AddFilter(Filters filters, Filter filterToAdd);

  RewardBundle Copy() const;

  std::vector<Ref<RewardProbability>> GetFilteredProbabilities(const Filters& filters = {}) const;
  std::vector<ImmutablePlayerReward> GetImmutablePossibleRewards(const Filters& filters = {}) const;
  std::vector<Ref<PlayerReward>> GetMutablePossibleRewards(const Filters& filters = {}) const;
  // Every entry of the bundles that the filters let through. An entry paid by its level gets the amount that its level
  // pays under the scales, before gold's spread.
  static std::vector<Ref<PlayerReward>> GetPossibleRewards(const std::vector<Ref<RewardBundle>>& bundles,
                                                           const Filters& filters,
                                                           const std::vector<RewardScale>& rewardScales,
                                                           const IRewardDataContainer& rewardDataContainer);

  // Draws one reward by weight.
  Ref<PlayerReward> GenerateReward(const std::vector<RewardScale>& rewardScales,
                                   IRewardDataContainer& rewardDataContainer, const Filters& filters = {},
                                   int32_t characterId = 0,
                                   PlayerChestLevelsManager* chestLevelsManager = nullptr) const;

  // A copy of the entry's reward with its amount, chest level or hero settled.
  static Ref<PlayerReward> TransformRewardIfNeeded(const RewardProbability& rewardProbability,
                                                   const std::vector<RewardScale>& rewardScales,
                                                   IRewardDataContainer& rewardDataContainer, int32_t chosenCharacterId,
                                                   PlayerChestLevelsManager* chestLevelsManager);
  static float GetRewardScaleByType(RewardType rewardType, const std::vector<RewardScale>& scales);
  // Gold is spread by a fifth either way; other rewards are exact.
  static int32_t GetRandomDelta(RewardType rewardType, int32_t preValue);
  static int32_t GetDelta(int32_t preValue, float delta);
  static std::pair<int32_t, int32_t> GetMinMax(RewardType rewardType, int32_t preValue);
  static std::pair<double, double> GetRewardRange(const PlayerReward& reward);

  void Fields(Archive& a);
};

}  // namespace velmora
