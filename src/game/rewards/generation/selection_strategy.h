#pragma once

#include <string>
#include <vector>

#include "core/di/inject.h"
#include "game/rewards/generation/selection_strategy_config.h"
#include "game/rewards/generation/selection_strategy_outputs.h"
#include "game/rewards/records/unadjusted_player_reward.h"

namespace velmora {

class Character;
class ILocalPlayerProvider;

// Chooses the hero, artifact, chest faction or tome class of a reward that was authored without one.
class ISelectionStrategy {
 public:
  virtual ~ISelectionStrategy() = default;

  virtual SelectionStrategy StrategyType() const = 0;
  // False when the reward stays as it was authored.
  virtual bool Process(UnAdjustedPlayerReward& unadjusted) = 0;
};

// The order that every strategy follows: the group's earlier choice, else a pick, else the fallback's. Whatever comes
// of it is kept for the group, a failure too.
class AbstractSelectionStrategy : public ISelectionStrategy {
 public:
  bool Process(UnAdjustedPlayerReward& unadjusted) final;

 protected:
  virtual bool IsRewardSupported(const UnAdjustedPlayerReward& unadjusted) const = 0;
  virtual bool ReadDataFromCache(const std::string& groupId, UnAdjustedPlayerReward& unadjusted) = 0;
  virtual void WriteDataToCache(const std::string& groupId, const UnAdjustedPlayerReward& unadjusted) = 0;
  virtual bool ProcessInternal(UnAdjustedPlayerReward& unadjusted) = 0;
  virtual ISelectionStrategy* FallbackStrategy() const { return nullptr; }

  // Leaves `field` alone when the group has made no such choice.
  bool Recall(const std::string& groupId, CacheKey key, int32_t& field) const;
  void Remember(const std::string& groupId, CacheKey key, int32_t outputId);
  std::vector<Ref<Character>> HeroesStrongestFirst() const;

  Inject<SelectionStrategyOutputCache> cache;
  Inject<SelectionStrategyOutputQueues> queues;
  Inject<ILocalPlayerProvider> localPlayerProvider;

 private:
  Inject<GameConfiguration> config;
};

}  // namespace velmora
