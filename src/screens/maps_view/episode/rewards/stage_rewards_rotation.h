#pragma once

#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "game/data/enums/episode_type.h"

namespace velmora {

class IChestStructuresManager;
class IGameProgressManager;
class IHourlyPeriodicTimer;
class ILocalPlayerProvider;
class IRewardDataContainer;
class ISagaDifficultyHolder;
class ISaveGameService;
class IStageDataMutator;
struct EpisodeData;
struct StageData;

// Once a day, per episode and difficulty: completed hero stages offer a new hero's orbs, a few completed regular
// stages an extra reward, and every stage's daily completions start again.
class StageRewardsRotation {
 public:
  // `stages` in map order. Gives the ids of the stages whose rewards changed, for their nodes to redraw; empty when
  // nothing was due.
  std::vector<std::string> PerformRewardsRotationIfNeeded(const EpisodeData& episodeData, EpisodeType episodeType,
                                                          const std::vector<Ref<StageData>>& stages);

 private:
  bool ApplyRotatingRewards(const EpisodeData& episodeData, const StageData& stage,
                            std::vector<int32_t>& charactersToIgnore);
  bool ApplyRotatingRegularPlus(const EpisodeData& episodeData, const StageData& stage, bool generateRegularPlus);
  std::vector<Ref<StageData>> GetRandomEligibleRegularPlusNodes(const std::vector<Ref<StageData>>& stages,
                                                                int32_t amount);
  bool IsCompleted(const StageData& stage);

  Inject<IGameProgressManager> gameProgressManager;
  Inject<IChestStructuresManager> chestStructuresManager;
  Inject<IHourlyPeriodicTimer> hourlyPeriodicTimer;
  Inject<IRewardDataContainer> rewardDataContainer;
  Inject<IStageDataMutator> stageDataMutator;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ISaveGameService> saveGameService;
  Inject<ISagaDifficultyHolder> sagaDifficultyHolder;
};

}  // namespace velmora
