#pragma once

#include <optional>

#include "game/rewards/generation/selection_strategy.h"

namespace velmora {

// Chooses the class of a tome. The tome keeps its type, and the tomes of one group share the class.
class AbstractTomeClassSelectionStrategy : public AbstractSelectionStrategy {
 protected:
  virtual std::optional<TomeClass> Choose(const SelectionStrategyConfig& request) const = 0;

  bool IsRewardSupported(const UnAdjustedPlayerReward& unadjusted) const override;
  bool ReadDataFromCache(const std::string& groupId, UnAdjustedPlayerReward& unadjusted) override;
  void WriteDataToCache(const std::string& groupId, const UnAdjustedPlayerReward& unadjusted) override;
  bool ProcessInternal(UnAdjustedPlayerReward& unadjusted) override;
};

// That of the strongest hero who still has a use for tomes.
class TomeClassByStrongestHero : public AbstractTomeClassSelectionStrategy {
 public:
  SelectionStrategy StrategyType() const override { return SelectionStrategy::TomeClassByStrongestHero; }

 protected:
  std::optional<TomeClass> Choose(const SelectionStrategyConfig& request) const override;
};

class RandomTomeClassSelectionStrategy : public AbstractTomeClassSelectionStrategy {
 public:
  SelectionStrategy StrategyType() const override { return SelectionStrategy::RandomTomeClass; }

 protected:
  std::optional<TomeClass> Choose(const SelectionStrategyConfig& request) const override;
};

// Follows the hero that the group has chosen. It makes no choice of its own, so it has none to keep.
class TomeHeroClassMatchSelectionStrategy : public AbstractSelectionStrategy {
 public:
  SelectionStrategy StrategyType() const override { return SelectionStrategy::TomeHeroClassMatch; }

 protected:
  bool IsRewardSupported(const UnAdjustedPlayerReward& unadjusted) const override;
  bool ReadDataFromCache(const std::string& groupId, UnAdjustedPlayerReward& unadjusted) override;
  void WriteDataToCache(const std::string&, const UnAdjustedPlayerReward&) override {}
  bool ProcessInternal(UnAdjustedPlayerReward&) override { return true; }
};

}  // namespace velmora
