/*
 * Gathers the tunable numbers of the economy in one tree of plain structs, with
 * GameEconomyDataObject as the root that holds the others by value. Amounts that depend on rarity
 * sit in PerRarityData, amounts that depend on a position sit in vectors, and the rest are single
 * numbers. Nothing is computed here: each struct is data plus a Fields method that takes an
 * Archive. The single numbers declared here start at zero, so an object not yet filled in reads as
 * a price of zero.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "game/data/economy/welcome_back_data.h"
#include "game/data/tables/per_enum_data.h"
#include "game/player/energy/energy_configuration.h"
#include "game/progress/story/stars_progress_rewards_config.h"

namespace velmora {

// Used only by reference in this header, so the declaration is enough.
class Archive;

// The gold cost of each trained point in turn.
struct CharacterPointsGoldCostsObject {
  std::vector<int32_t> goldCosts;

  void Fields(Archive& a);
};

// The gold paid for revealing an entry of the book of heroes.
struct BookOfHeroesEconomyData {
  PerRarityData<int32_t> goldForHeroCharacterReveal;
  PerRarityData<int32_t> goldForEnemyCharacterReveal;
  // One amount for every NPC, while the other reveals pay by rarity.
  int32_t goldForNpcReveal = 0;
  PerRarityData<int32_t> goldForGeneralArtifactCharacterReveal;

  void Fields(Archive& a);
};

// One row of the price table below. A row is read together with its neighbours, so it has to go in
// at the place its upToSeconds gives it.
struct ChestDiamondCostPerSecond {
  int32_t upToSeconds = 0;
  int32_t diamondsCost = 0;

  void Fields(Archive& a);
};

// What it costs to skip the rest of a chest's wait.
struct ChestDiamondCostObject {
  std::vector<ChestDiamondCostPerSecond> chestDiamondCostPerSecond;  // in ascending order

  void Fields(Archive& a);
};

// Four names here also appear directly in GameEconomyDataObject for the rank-up altar:
// baseHeroOrbsValueMap, sacrificeHeroRarityMultiplierMap, valueDiminisher and
// sacrificeGoldMultiplier. They are separate values, so tuning one altar leaves the other as it
// was.
struct GameEconomyLevelUpAltarData {
  PerRarityData<int32_t> baseHeroOrbsValueMap;
  PerRarityData<float> sacrificeHeroRarityMultiplierMap;
  float xpPerDiamond = 0;
  // The default of zero is not neutral for a multiplier: a product with it is zero, where 1 would
  // leave the amount unchanged.
  float xpMultiplier = 0;
  float valueDiminisher = 0;
  float xpMultiplierSameClass = 0;
  float xpMultiplierSacrificePvP = 0;
  float xpMultiplierLevelUpPvP = 0;
  float sacrificeGoldMultiplier = 0;

  void Fields(Archive& a);
};

struct ArmyCapDataObject {
  int32_t initialArmyCap = 0;
  int32_t upgradeIncreaseCap = 0;

  // By the number of upgrades bought so far. The last cost repeats.
  std::vector<int32_t> upgradeCostsInDiamonds;
  // Indexed like the diamond costs. With costs of 100, 200 and 300, the first upgrade reads
  // element 0 and costs 100, and the sixth still costs 300.
  std::vector<int32_t> upgradeCostsInGold;

  void Fields(Archive& a);
};

// The game's prices, exchange rates and weights.
struct GameEconomyDataObject {
  // Gold
  int32_t goldPerMemoryStone = 0;
  int32_t goldPerScoutToken = 0;
  PerRarityData<float> rankUpGoldCostMultiplierPerRarityMap;
  PerRarityData<float> trainingGoldCostMultiplierPerRarityMap;
  CharacterPointsGoldCostsObject upgradePointsGoldCosts;
  CharacterPointsGoldCostsObject heroPointsGoldCosts;
  BookOfHeroesEconomyData bookOfHeroesData;

  // Diamonds
  int32_t goldPerDiamond = 0;
  PerRarityData<int32_t> diamondsCostPerXpItemMap;
  std::vector<int32_t> diamondsCostPerOfferTier;
  int32_t diamondsCostPerInstantTraining = 0;
  int32_t diamondsCostPerChestKey = 0;
  ChestDiamondCostObject chestDiamondCost;

  // Artifacts
  int32_t goldPerArtifactPoint = 0;
  float artifactDiscountRangeMin = 0;
  float artifactDiscountRangeMax = 0;
  PerRarityData<int32_t> artifactPointsPerRarityMap;
  PerRarityData<int32_t> artifactRarityChance;
  // Each rarity maps to a list here, so it can name several rarities or, when empty, none.
  PerRarityData<std::vector<ObjectRarity>> anvilGuaranteedRaritiesPerRarity;
  PerRarityData<int32_t> anvilArtifactUpgradeChanceWeightPerRarity;
  PerRarityData<int32_t> forgeAnvilGoldCost;
  PerRarityData<int32_t> forgeAnvilDiamondCost;

  // Orbs
  PerRarityData<int32_t> orbsAmountPerPackDiamondsMap;
  PerRarityData<int32_t> orbsAmountPerPackGoldMap;
  PerRarityData<int32_t> orbsAmountPerDailyChallengeMap;
  PerRarityData<int32_t> orbsCostInGoldMap;
  // Level n therefore reads element n - 1: level 5 reads element 4, and level 0 has no element.
  std::vector<float> orbsMultiplierPerKingdomLevel;  // element 0 is level 1

  // Rank-up altar
  PerRarityData<int32_t> baseOrbsForDuplicateMap;
  PerRarityData<int32_t> baseHeroOrbsValueMap;
  float valueDiminisher = 0;
  float orbsMultiplierSameClass = 0;
  float orbsMultiplierSacrificePvP = 0;
  float orbsMultiplierRankUpPvP = 0;
  PerRarityData<float> sacrificeHeroRarityMultiplierMap;
  float sacrificeGoldMultiplier = 0;

  // Level-up altar
  GameEconomyLevelUpAltarData levelUpAltarData;

  // Chests
  int32_t shopEpicChestPriceInDiamonds = 0;
  int32_t shopLegendaryChestPriceInDiamonds = 0;
  PerRarityData<int32_t> mysteryChestRarityWeights;
  PerRarityData<int32_t> chestLevelXpForOpeningPerRarity;

  // Energy
  EnergyConfigurationDataHolder energyConfigurationDataHolder;

  // Tomes exchange
  int32_t basicToAdvancedTomesCost = 0;
  int32_t basicToAdvancedGoldCost = 0;
  int32_t advancedToExpertTomesCost = 0;
  int32_t advancedToExpertGoldCost = 0;

  // Heroes
  PerRarityData<int32_t> characterInitialRankPerRarity;
  PerRarityData<int32_t> characterBasePowerPerRarity;
  ArmyCapDataObject armyCapData;

  // Gifts
  StarsProgressRewardsConfig starsProgressRewardsConfig;
  // Unlike the zeroed prices above, this starts with working values: 14 days of absence, 90 days
  // between gifts and a full message, though no rewards.
  WelcomeBackData welcomeBackData;

  void Fields(Archive& a);
};

}  // namespace velmora
