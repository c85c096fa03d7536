#pragma once

#include <map>

#include "core/di/inject.h"
#include "game/rewards/generation/selection_strategy_config.h"
#include "game/rewards/records/unadjusted_player_reward.h"

namespace velmora {

class ILocalPlayerProvider;
class ISelectionStrategy;

// One step in fitting an authored reward to the player. The steps run in the order in which they are bound.
class IRewardAdjuster {
 public:
  virtual ~IRewardAdjuster() = default;

  virtual bool ShouldAdjust(const UnAdjustedPlayerReward& unadjusted) const = 0;
  virtual void Adjust(UnAdjustedPlayerReward& reward) = 0;
};

// Gives a chest the local player's chest level of its faction.
class ChestRewardAdjuster : public IRewardAdjuster {
 public:
  bool ShouldAdjust(const UnAdjustedPlayerReward& unadjusted) const override;
  void Adjust(UnAdjustedPlayerReward& reward) override;

 private:
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

// Runs the selection strategy that a reward asks for.
class SelectionStrategyAdjuster : public IRewardAdjuster {
 public:
  // Takes every strategy of the container. Two of one type are an error.
  SelectionStrategyAdjuster();

  bool ShouldAdjust(const UnAdjustedPlayerReward& unadjusted) const override;
  void Adjust(UnAdjustedPlayerReward& reward) override;

 private:
  std::map<SelectionStrategy, Ref<ISelectionStrategy>> strategyTypeToStrategy;
};

}  // namespace velmora
