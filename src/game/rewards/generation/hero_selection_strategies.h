#pragma once

#include "game/rewards/generation/selection_strategy.h"

namespace velmora {

class IMostRecentlyUsedCharactersManager;
class RandomHeroSelectionStrategy;
struct CharacterBaseData;

// Chooses the hero of a hero or orb reward, and tells the group its faction and class. Falls back to any hero.
class AbstractHeroSelectionStrategy : public AbstractSelectionStrategy {
 protected:
  using Heroes = std::vector<Ref<CharacterBaseData>>;

  virtual Heroes Candidates() const = 0;
  // From the candidates that the filters allow and that were not chosen lately; there is at least one.
  virtual Ref<CharacterBaseData> Choose(const Heroes& eligible) const { return eligible.front(); }

  bool IsRewardSupported(const UnAdjustedPlayerReward& unadjusted) const override;
  bool ReadDataFromCache(const std::string& groupId, UnAdjustedPlayerReward& unadjusted) override;
  void WriteDataToCache(const std::string& groupId, const UnAdjustedPlayerReward& unadjusted) override;
  bool ProcessInternal(UnAdjustedPlayerReward& unadjusted) override;
  ISelectionStrategy* FallbackStrategy() const override;

 private:
  Inject<RandomHeroSelectionStrategy> randomHero;
};

class AbstractRandomHeroSelectionStrategy : public AbstractHeroSelectionStrategy {
 protected:
  virtual bool ShouldStrategyFilterOut(const CharacterBaseData&) const { return false; }

  Heroes Candidates() const override;
  Ref<CharacterBaseData> Choose(const Heroes& eligible) const override;
};

class RandomHeroSelectionStrategy : public AbstractRandomHeroSelectionStrategy {
 public:
  SelectionStrategy StrategyType() const override { return SelectionStrategy::RandomHero; }

 protected:
  ISelectionStrategy* FallbackStrategy() const override { return nullptr; }
};

class RandomMissingHeroSelectionStrategy : public AbstractRandomHeroSelectionStrategy {
 public:
  SelectionStrategy StrategyType() const override { return SelectionStrategy::RandomMissingHero; }

 protected:
  bool ShouldStrategyFilterOut(const CharacterBaseData& data) const override;
};

// This and the next two pass over heroes that can grow no further.
class RandomOwnedHeroSelectionStrategy : public AbstractRandomHeroSelectionStrategy {
 public:
  SelectionStrategy StrategyType() const override { return SelectionStrategy::RandomOwnedHero; }

 protected:
  bool ShouldStrategyFilterOut(const CharacterBaseData& data) const override;
};

class StrongestHeroSelectionStrategy : public AbstractHeroSelectionStrategy {
 public:
  SelectionStrategy StrategyType() const override { return SelectionStrategy::OwnedStrongestHero; }

 protected:
  Heroes Candidates() const override;
};

class MostUsedHeroSelectionStrategy : public AbstractHeroSelectionStrategy {
 public:
  SelectionStrategy StrategyType() const override { return SelectionStrategy::OwnedMostUsedHero; }

 protected:
  Heroes Candidates() const override;

 private:
  Inject<IMostRecentlyUsedCharactersManager> recentlyUsed;
};

}  // namespace velmora
