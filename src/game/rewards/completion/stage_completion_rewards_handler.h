#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"

namespace velmora {

struct PlayerExploreProgress;
struct PlayerReward;
struct StageRewards;

// Turns a finished run of a stage into its rewards, and the experience and gold that each hero gained in its battles.
// It keeps the last run's until the next; the victory presentation reads them while it runs.
class StageCompletionRewardsHandler {
 public:
  using GainedRewards = velmora::GainedRewards;
  using Rewards = std::vector<Ref<PlayerReward>>;

  void PopulateRewardsData(const StageRewards* stageRewards, const PlayerExploreProgress* exploreProgress,
                           int32_t orbSackLevel);
  void AddExternalReward(Ref<PlayerReward> reward) { allRewards.push_back(std::move(reward)); }
  // The base ids of the heroes that the rewards give, in their order.
  std::vector<int32_t> GetAwardedHeroesIds() const;
  const Rewards& CompletionRewards() const { return allRewards; }
  const GainedRewardsPerCharacter& RewardsGainedPerCharacter() const { return rewardsGainedPerCharacter; }
  // The experience of each hero, as the stage's progress records it.
  std::vector<std::pair<int32_t, int32_t>> ExperiencePerCharacter() const;

  // Splits every stack of chests, mystery anvils and mystery chests into rewards of one, the copies at the end.
  static void UnmergeUniqueRewards(Rewards& rewards);
  static void AddGainedRewards(GainedRewardsPerCharacter& map, int32_t key, const GainedRewards& value);

 private:
  Rewards allRewards;
  GainedRewardsPerCharacter rewardsGainedPerCharacter;
};

}  // namespace velmora
