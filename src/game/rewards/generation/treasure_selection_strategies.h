#pragma once

#include "game/rewards/generation/selection_strategy.h"

namespace velmora {

// Any artifact at any star tier, of an id and a type that were not chosen lately.
class RandomArtifactSelectionStrategy : public AbstractSelectionStrategy {
 public:
  SelectionStrategy StrategyType() const override { return SelectionStrategy::RandomArtifact; }

 protected:
  bool IsRewardSupported(const UnAdjustedPlayerReward& unadjusted) const override;
  bool ReadDataFromCache(const std::string& groupId, UnAdjustedPlayerReward& unadjusted) override;
  void WriteDataToCache(const std::string& groupId, const UnAdjustedPlayerReward& unadjusted) override;
  bool ProcessInternal(UnAdjustedPlayerReward& unadjusted) override;
};

// One of the treasury's factions whose tavern the player has found. The level is that of the authored faction.
class RandomChestFactionStrategy : public AbstractSelectionStrategy {
 public:
  SelectionStrategy StrategyType() const override { return SelectionStrategy::RandomChestFaction; }

 protected:
  bool IsRewardSupported(const UnAdjustedPlayerReward& unadjusted) const override;
  bool ReadDataFromCache(const std::string& groupId, UnAdjustedPlayerReward& unadjusted) override;
  void WriteDataToCache(const std::string& groupId, const UnAdjustedPlayerReward& unadjusted) override;
  bool ProcessInternal(UnAdjustedPlayerReward& unadjusted) override;
};

}  // namespace velmora
