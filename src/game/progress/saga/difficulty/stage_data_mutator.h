/*
 * Declares the mutator that adapts spawns and rewards to a difficulty. It holds no state besides
 * its injected config and services, so each call depends only on them and its arguments.
 */
#pragma once

#include "core/di/inject.h"
#include "game/progress/saga/i_stage_data_mutator.h"

namespace velmora {

class IHeroStagesManager;
class IRewardDataContainer;
struct SagaDifficultiesConfigObject;
struct SagaDifficultyEconomyConfig;

class StageDataMutator : public IStageDataMutator {
 public:
  Ref<EnemySpawnProbabilities> GetEnemySpawnProbabilities(const EnemySpawnProbabilities& probabilities,
                                                          SagaDifficulty difficulty) const override;
  Ref<StageRewards> GetStageRewards(const StageRewards& rewards, SagaDifficulty difficulty) const override;
  int32_t GetOrbPerRecruitedHero(SagaDifficulty difficulty) const override;
  int32_t GetOrbSackLevel(SagaDifficulty difficulty) const override;
  // Null when the stage is not a hero stage at that difficulty.
  Ref<PlayerReward> GetOrbRewardForPossibleHeroStage(const std::string& stageId,
                                                     SagaDifficulty difficulty) const override;
  // May return the very object passed in, null included, so the caller must not assume a fresh
  // copy.
  Ref<RewardProbability> ConvertFixedReward(const Ref<RewardProbability>& fixedReward,
                                            SagaDifficulty difficulty) const override;

 private:
  // Refers to an entry of the injected config rather than a copy.
  const SagaDifficultyEconomyConfig& Economy(SagaDifficulty difficulty) const;

  Inject<SagaDifficultiesConfigObject> sagaDifficultiesConfig;
  Inject<IHeroStagesManager> heroStagesManager;
  Inject<IRewardDataContainer> rewardDataContainer;
};

}  // namespace velmora
