#pragma once

#include <cstdint>
#include <string>

#include "core/ownership/ref.h"
#include "game/data/enums/saga_difficulty.h"

namespace velmora {

struct PlayerReward;
struct EnemySpawnProbabilities;
struct RewardProbability;
struct StageRewards;

// Adapts a stage's Normal data to a story difficulty.
class IStageDataMutator {
 public:
  virtual ~IStageDataMutator() = default;

  virtual Ref<EnemySpawnProbabilities> GetEnemySpawnProbabilities(const EnemySpawnProbabilities& probabilities,
                                                                  SagaDifficulty difficulty) const = 0;
  virtual Ref<StageRewards> GetStageRewards(const StageRewards& rewards, SagaDifficulty difficulty) const = 0;
  // Above Normal, a recruitable hero is given as this many of its orbs.
  virtual int32_t GetOrbPerRecruitedHero(SagaDifficulty difficulty) const = 0;
  virtual int32_t GetOrbSackLevel(SagaDifficulty difficulty) const = 0;
  // The three-star reward of a hero stage; empty for any other stage.
  virtual Ref<PlayerReward> GetOrbRewardForPossibleHeroStage(const std::string& stageId,
                                                             SagaDifficulty difficulty) const = 0;
  // The same object when the difficulty does not convert this reward.
  virtual Ref<RewardProbability> ConvertFixedReward(const Ref<RewardProbability>& fixedReward,
                                                    SagaDifficulty difficulty) const = 0;
};

}  // namespace velmora
