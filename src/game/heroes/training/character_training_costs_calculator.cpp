/*
 * Turns the difference between a hero and its preview copy into gold, training dummies and tomes,
 * with free points and free tomes taken off. Calculate finds the point differences and sets the
 * first state, then passes each kind of point to its own step, which adds to the same
 * TrainingCosts. Upgrade points cost gold and dummies; hero points cost gold and tomes. The gold
 * of both goes through SumGoldCostForTrainingPoints, each with its own price list.
 */
#include "game/heroes/training/character_training_costs_calculator.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/progression/hero_points_cost_config.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"

namespace velmora {
namespace {

namespace GoldCost = CharacterTrainingGoldCostCalculator;

float GoldMultiplierOf(const Character& hero) {
  return DataLoader::GameEconomyData().trainingGoldCostMultiplierPerRarityMap[hero.Rarity()];
}

// Rounds up, once for the whole sum rather than per point: 101 gold at 1.5 becomes 152.
int32_t ScaleGold(int32_t gold, float multiplier) { return CeilToInt(static_cast<float>(gold) * multiplier); }

void ReportMissingTomePrice(const Character& hero, TomeClass tomeClass, CharacterStats stat, int32_t level) {
  VortisanLogger::LogReportedError(
      Format("Unexpected missing config for: {0} rarity for tomeClass: {1} for point {2}, "
             "characterClass: {3} serialId: {4} heroStatParam: {5}",
             ToString(hero.Rarity()), ToString(tomeClass), level, hero.CharClass(), hero.SerialId(), ToString(stat)));
}

}  // namespace

void CharacterTrainingCostsCalculator::Calculate(const Character& originalCharacter, const Character& futureCharacter,
                                                 TrainingCosts& costsResult) const {
  // Checked before the reset, so a mismatch leaves the caller's previous costs in place.
  if (originalCharacter.BaseId() != futureCharacter.BaseId()) {
    VortisanLogger::LogError("Error in training, Original Character's base id is different from future character");
    return;
  }
  costsResult.Reset();
  const auto [upgradePoints, heroPoints] = originalCharacter.GetUpgradePointsDiff(futureCharacter);
  if (upgradePoints == 0 && heroPoints == 0) return;

  // Only points are compared here. The state must be set before the steps below, because the tome
  // step can still turn Free into Pay.
  const bool areAllFree =
      originalCharacter.FreeUpgradePoints() >= upgradePoints && originalCharacter.FreeHeroPoints() >= heroPoints;
  costsResult.SetState(areAllFree ? TrainingCosts::State::Free : TrainingCosts::State::Pay);
  if (upgradePoints >= 1) CalculateUpgradePointsCosts(originalCharacter, upgradePoints, costsResult);
  if (heroPoints >= 1) CalculateHeroPointsCosts(originalCharacter, futureCharacter, heroPoints, costsResult);
}

void CharacterTrainingCostsCalculator::CalculateUpgradePointsCosts(const Character& hero, int32_t upgradePoints,
                                                                   TrainingCosts& costs) const {
  // Earned minus unspent: a hero with 12 points earned and 4 left has spent 8, which is where its
  // place in the price list begins.
  const int32_t alreadySpent = ProgressionSystem::UpgradePointsTotalPerCharacter(hero) - hero.UpgradePoints();
  // Capped at the points being spent, or the dummies below would go negative. With 2 free points
  // for 3 upgrades, 2 are used and 1 dummy is charged; with 5 free, 3 are used and none is
  // charged.
  const int32_t freePoints = std::min(hero.FreeUpgradePoints(), upgradePoints);
  costs.AddGold(
      GoldCost::GetGoldCostForUpgradePointsTraining(alreadySpent, upgradePoints, freePoints, GoldMultiplierOf(hero)));
  costs.UseFreeDummies(freePoints);
  costs.AddTrainingDummies(upgradePoints - freePoints);
}

void CharacterTrainingCostsCalculator::CalculateHeroPointsCosts(const Character& hero, const Character& future,
                                                                int32_t pointsToSpend, TrainingCosts& costs) const {
  const int32_t alreadySpent = ProgressionSystem::HeroPointsTotalPerCharacter(*hero.Data()) - hero.HeroPoints();
  // The free points need no cap here, since an excess only makes the price loop start past its end
  // and give 0.
  costs.AddGold(GoldCost::GetGoldCostForHeroPointsTraining(alreadySpent, pointsToSpend, hero.FreeHeroPoints(),
                                                           GoldMultiplierOf(hero)));
  CalculateTomesCosts(hero.ClassInfo().tomeClass, hero, future, costs);
}

void CharacterTrainingCostsCalculator::CalculateTomesCosts(TomeClass tomeClass, const Character& hero,
                                                           const Character& future, TrainingCosts& costs) const {
  costs.SetTomeClass(tomeClass);
  // Shared by all stats and levels, so that one free tome cannot cover two prices.
  TomesTriplet freeUsed;
  for (const CharacterStats stat : EnumValues<CharacterStats>()) {
    // Each level gained is priced separately, from the one after the current level up to the
    // preview's. A stat that is not raised adds nothing.
    for (int32_t level = hero.StatLevel(stat) + 1; level <= future.StatLevel(stat); ++level) {
      const auto price = heroPointsCostConfigProvider->GetTomesCostFor(hero.Rarity(), level);
      if (!price) {
        ReportMissingTomePrice(hero, tomeClass, stat, level);
        // Drops the remaining levels of this stat only; levels already priced stay in the costs,
        // and the other stats are still worked out.
        break;
      }
      // What is left of the free tomes of this type, up to the price. With 5 free and prices of 3
      // and then 4, the first level is fully covered and the second gets 2, leaving 2 to pay and
      // the state at Pay.
      const int32_t covered =
          std::min(price->cost, hero.GetFreeTomesByType(price->tomeType) - freeUsed.AmountOf(price->tomeType));
      freeUsed.Add(price->tomeType, covered);
      costs.AddTomes(price->tomeType, price->cost - covered);
      if (covered < price->cost) costs.SetState(TrainingCosts::State::Pay);
    }
  }
  costs.SetFreeTomesUsed(freeUsed);
}

int32_t GoldCost::GetGoldCostForUpgradePointsTraining(int32_t existingPoints, int32_t pointsToSpend, int32_t freePoints,
                                                      float multiplier) {
  const auto& prices = DataLoader::GameEconomyData().upgradePointsGoldCosts.goldCosts;
  return ScaleGold(SumGoldCostForTrainingPoints(prices, existingPoints, pointsToSpend, freePoints), multiplier);
}

int32_t GoldCost::GetGoldCostForHeroPointsTraining(int32_t existingPoints, int32_t pointsToSpend, int32_t freePoints,
                                                   float multiplier) {
  const auto& prices = DataLoader::GameEconomyData().heroPointsGoldCosts.goldCosts;
  return ScaleGold(SumGoldCostForTrainingPoints(prices, existingPoints, pointsToSpend, freePoints), multiplier);
}

// Point numbers count from 0 and index the price list. With prices 10, 20, 30, 40, two points
// spent already, three to buy and one free, the free one takes the 30; the others are points 3 and
// 4, both priced at 40, for 80 in total.
int32_t GoldCost::SumGoldCostForTrainingPoints(std::span<const int32_t> goldPrices, int32_t existingPoints,
                                               int32_t pointsToSpend, int32_t freePoints) {
  // An empty list would give std::clamp an upper bound of -1, below its lower one, which is
  // undefined.
  if (goldPrices.empty()) return 0;
  int32_t gold = 0;
  for (int32_t point = existingPoints + freePoints; point < existingPoints + pointsToSpend; ++point) {
    gold += goldPrices[std::clamp(point, 0, static_cast<int32_t>(goldPrices.size()) - 1)];
  }
  return gold;
}

}  // namespace velmora
