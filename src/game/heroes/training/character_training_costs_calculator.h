#pragma once

#include <span>
#include "core/di/inject.h"
#include "game/heroes/training/training_costs.h"

namespace velmora {

class Character;
struct HeroPointsCostConfig;

class ICharacterTrainingCostsCalculator {
 public:
  virtual ~ICharacterTrainingCostsCalculator() = default;

  // `futureCharacter` is the preview copy. For a copy of another hero the costs are left as they were.
  virtual void Calculate(const Character& originalCharacter, const Character& futureCharacter,
                         TrainingCosts& costsResult) const = 0;
};

class CharacterTrainingCostsCalculator final : public ICharacterTrainingCostsCalculator {
 public:
  void Calculate(const Character& originalCharacter, const Character& futureCharacter,
                 TrainingCosts& costsResult) const override;

 private:
  void CalculateUpgradePointsCosts(const Character& hero, int32_t upgradePoints, TrainingCosts& costs) const;
  void CalculateHeroPointsCosts(const Character& hero, const Character& future, int32_t pointsToSpend,
                                TrainingCosts& costs) const;
  void CalculateTomesCosts(TomeClass tomeClass, const Character& hero, const Character& future,
                           TrainingCosts& costs) const;

  Inject<HeroPointsCostConfig> heroPointsCostConfigProvider;
};

// The gold price of points. Each point that a hero has already spent makes the next one dearer; free points take the
// cheapest places.
namespace CharacterTrainingGoldCostCalculator {

int32_t GetGoldCostForUpgradePointsTraining(int32_t existingPoints, int32_t pointsToSpend, int32_t freePoints,
                                            float multiplier);
int32_t GetGoldCostForHeroPointsTraining(int32_t existingPoints, int32_t pointsToSpend, int32_t freePoints,
                                         float multiplier);
// Points beyond the list cost its last price.
int32_t SumGoldCostForTrainingPoints(std::span<const int32_t> goldPrices, int32_t existingPoints, int32_t pointsToSpend,
                                     int32_t freePoints);

}  // namespace CharacterTrainingGoldCostCalculator

}  // namespace velmora
