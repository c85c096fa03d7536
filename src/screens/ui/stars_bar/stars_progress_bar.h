/*
 * Defines the data source and the view models behind a bar of milestone rewards. The data manager
 * interface answers questions about one episode's rewards, stars and colours, and its
 * implementation passes them on to configuration and progress services. The base view model keeps
 * the totals and a list of rewards with their states, and tells the view through two events when
 * to redraw. The stars view model fills that list whenever an episode is loaded, so until the
 * first such signal the list is empty and nothing can be collected.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/math/color.h"
#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "core/text/enum.h"
#include "game/data/enums/episode_type.h"
#include "game/data/enums/saga_difficulty.h"

namespace velmora {

// Declarations are enough here because these types appear only as references or inside Ref and
// Inject; the source file includes their definitions.
class IAnalyticsManager;
class IEpisodeMapLookupService;
class IGameProgressManager;
class ISceneContextSignalBus;
class ILocalPlayerProvider;
class IVictoryAnimationManagerProvider;
struct EpisodeLoadedSignal;
struct PlayerReward;
struct SagaDifficultiesConfigObject;
struct StarsProgressRewardsConfig;

// ResolveRewardsInfo picks one of the three from the saved flags and the star count, and
// HandleRewardCollected moves a reward on to Collected.
VELMORA_ENUM(ProgressBarSegmentState, NotCollected = 0, ReadyToCollect = 1, Collected = 2);

// The milestone rewards of each episode's stars, and which of them were taken.
class IStarsProgressDataManager {
 public:
  virtual ~IStarsProgressDataManager() = default;

  virtual std::vector<Ref<PlayerReward>> GetEpisodeRewards(EpisodeType type, int32_t episodeIndex,
                                                           SagaDifficulty difficulty) = 0;
  // Padded with false up to `rewardsCount`.
  virtual std::vector<bool> GetOrCreateCurrentEpisodeRewardsCollectionData(EpisodeType type, int32_t episodeIndex,
                                                                           SagaDifficulty difficulty,
                                                                           int32_t rewardsCount) = 0;
  // `rewardIndex` counts from 0, in the order GetEpisodeRewards returns.
  virtual void SaveCurrentEpisodeRewardCollected(EpisodeType type, int32_t episodeIndex, SagaDifficulty difficulty,
                                                 int32_t rewardIndex) = 0;
  virtual int32_t GetTotalStarsCount(EpisodeType type, int32_t episodeIndex) = 0;
  virtual int32_t GetStarsCollectedCount(EpisodeType type, int32_t episodeIndex, SagaDifficulty difficulty) = 0;
  virtual Color GetSagaDifficultyColor(SagaDifficulty difficulty) = 0;
};

// Keeps no episode data of its own, so each call asks the injected services and configuration
// again.
class StarsProgressDataManager : public IStarsProgressDataManager {
 public:
  std::vector<Ref<PlayerReward>> GetEpisodeRewards(EpisodeType type, int32_t episodeIndex,
                                                   SagaDifficulty difficulty) override;
  std::vector<bool> GetOrCreateCurrentEpisodeRewardsCollectionData(EpisodeType type, int32_t episodeIndex,
                                                                   SagaDifficulty difficulty,
                                                                   int32_t rewardsCount) override;
  void SaveCurrentEpisodeRewardCollected(EpisodeType type, int32_t episodeIndex, SagaDifficulty difficulty,
                                         int32_t rewardIndex) override;
  int32_t GetTotalStarsCount(EpisodeType type, int32_t episodeIndex) override;
  int32_t GetStarsCollectedCount(EpisodeType type, int32_t episodeIndex, SagaDifficulty difficulty) override;
  Color GetSagaDifficultyColor(SagaDifficulty difficulty) override;

 private:
  Inject<IEpisodeMapLookupService> episodeMapLookupService;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<SagaDifficultiesConfigObject> sagaDifficultiesConfig;
  Inject<StarsProgressRewardsConfig> starsProgressRewardsConfig;
};

// A bar of milestones, each with a reward to collect once enough has been gathered.
class SegmentedProgressBarViewModel : public Tracked, public IInitializable, public IDisposable {
 public:
  using RewardInfo = std::pair<Ref<PlayerReward>, ProgressBarSegmentState>;

  // The reference shows the live list, which ResolveRewardsInfo clears and refills, so references
  // to its elements must not be kept across a new episode.
  const std::vector<RewardInfo>& RewardsInfo() const { return rewardsInfo; }
  // Collected over total, such as "7/10".
  std::string CounterText() const;
  // Gives 0 when the total is 0, and is not clamped otherwise.
  float Progress() const;
  // How much milestone `segmentIndex` needs.
  int32_t SegmentItemsAmount(int32_t segmentIndex) const;
  bool HasEnoughItemsForReward(int32_t rewardIndex, int32_t rewardsAmount) const;
  virtual Color FillColor() const = 0;
  virtual std::string RewardSource() const = 0;
  // When true, a collected reward's bubble disappears; an override that returns false keeps the
  // bubble and shows a completion mark on it.
  virtual bool ShouldHideProgressRewardsAfterCollect() const { return true; }
  // The base version checks the index but not whether the reward is ready, nor does it save
  // anything. An override has to do both before calling it, as the stars view model does.
  virtual void HandleRewardCollected(int32_t rewardIndex);
  virtual void RefreshData() {}
  void Initialize() override {}
  void Dispose() override {}
  // Raises the event and nothing more: listeners redraw from the values already held, and
  // RefreshData is not called.
  void Refresh() { OnRefreshRequired(); }

  // Asks for the whole bar to be laid out again, as after an episode is loaded.
  Event<> OnRefreshRequired;
  // Carries the index of the one segment whose state changed.
  Event<int32_t> OnUpdateSegmentRequired;

 protected:
  // Set `totalItemsCount` and `collectedItemsCount` before calling this, and raise
  // OnRefreshRequired afterwards, since it raises no event itself.
  void ResolveRewardsInfo(const std::vector<Ref<PlayerReward>>& rewards, const std::vector<bool>& collected);

  int32_t totalItemsCount = 0;
  int32_t collectedItemsCount = 0;
  // Keeps the order of the rewards passed in, so one index serves for the segment, the reward and
  // the saved flag.
  std::vector<RewardInfo> rewardsInfo;
  // The scene's presentation is reached through the provider, where its overlay registers itself.
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManagerProvider;
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

// The stars won in the episode on show, at the difficulty in force.
class StarsSegmentedProgressBarViewModel : public SegmentedProgressBarViewModel {
 public:
  Color FillColor() const override;
  // Passed along with the reward, whether it is presented or granted directly to the player.
  std::string RewardSource() const override { return "StarsCompletion"; }
  void HandleRewardCollected(int32_t rewardIndex) override;
  void Initialize() override;
  void Dispose() override;
  void OnEpisodeLoaded(const EpisodeLoadedSignal& signal);

 private:
  // The type, index and difficulty must change together, as they jointly name the record under
  // which a collected reward is saved.
  EpisodeType episodeType = EpisodeType::Story;
  int32_t episodeIndex = 0;
  SagaDifficulty difficulty = SagaDifficulty::Normal;
  Inject<IStarsProgressDataManager> starsProgressDataManager;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<IAnalyticsManager> analyticsManager;
};

}  // namespace velmora
