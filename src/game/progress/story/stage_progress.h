#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/progress/story/reward_collection_data.h"
#include "game/progress/story/rotating_rewards.h"
#include "game/progress/story/stars_flags.h"

namespace velmora {

class Archive;

// The saved progress of one stage at one difficulty.
struct StageProgress {
  Ref<RotatingRewards> rotatingRewards;
  std::string stageID;
  bool unlocked = false;
  int32_t completionCount = 0;
  std::vector<int32_t> rewardedHeroIds;
  int32_t completionsTodayCount = 0;
  int32_t completionsResetCount = 0;  // Paid resets of today's count.
  std::vector<RewardCollectionData> collectedOneTimeRewards;
  StarsFlags starsFlags = StarsFlags::None;

  StageProgress() = default;
  explicit StageProgress(std::string stageId) : stageID(std::move(stageId)) {}

  bool DidComplete() const { return completionCount > 0; }
  std::optional<SelectedHeroReward> HeroOrb() const;
  // Whether the one-time reward on that tile was taken in one of the given stage states.
  bool HasRewardBeenCollected(const OverworldLocation& location, const std::vector<std::string>& stageStateIds) const;

  void MarkAsUnlocked() { unlocked = true; }
  void MarkAsUncompleted();
  // Returns the new completion count.
  int32_t MarkAsCompleted(StarsFlags stars, const std::vector<int32_t>& heroIds);
  // Keeps the stored stars when the new ones are fewer.
  void UpdateStarFlags(StarsFlags value);
  void ResetStartFlags() { starsFlags = StarsFlags::None; }
  void AddUniqueRewardedHeroIds(const std::vector<int32_t>& heroIds);
  void AddCollectedOnceReward(RewardCollectionData collectionData);

  // The choice is not kept; see `RotatingRewards::HeroOrb`.
  void SetSelectedHeroOrbId(int32_t characterBaseId);
  void SetRegularPlusReward(Ref<PlayerReward> playerReward, std::string rewardBundlePlusTileTableLabel);
  void ResetRegularPlusReward();

  // A paid reset of today's completions.
  void ResetCompletionCount();
  // The daily reset: clears today's completions and the paid resets.
  void ResetCompletionsResetCount();

  void Fields(Archive& a);
};

using ImmutableStageProgress = const StageProgress;

}  // namespace velmora
