/*
 * Ties the fields of the economy records to their keys in the JSON content. Each Fields method
 * hands the archive one key and one field per call and has no logic of its own; what happens to
 * the value is up to the archive. Records nest, so a field of the outermost record can itself be a
 * record with its own set of keys. The static data loader starts from that outermost record, which
 * it reads from "data/economy".
 */
#include "game/data/economy/game_economy_data_object.h"

#include "core/json/archive.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

// The record wraps a single field, so in the content the costs sit one level down, under
// "goldCosts", and not directly in the record's place.
void CharacterPointsGoldCostsObject::Fields(Archive& a) { a("goldCosts", goldCosts); }

void BookOfHeroesEconomyData::Fields(Archive& a) {
  a("goldForHeroCharacterReveal", goldForHeroCharacterReveal);
  a("goldForEnemyCharacterReveal", goldForEnemyCharacterReveal);
  a("goldForNpcReveal", goldForNpcReveal);
  a("goldForGeneralArtifactCharacterReveal", goldForGeneralArtifactCharacterReveal);
}

void ChestDiamondCostPerSecond::Fields(Archive& a) {
  a("upToSeconds", upToSeconds);
  a("diamondsCost", diamondsCost);
}

// Another wrapper: the steps are found under the inner key, each with its own bound in seconds and
// its cost.
void ChestDiamondCostObject::Fields(Archive& a) { a("chestDiamondCostPerSecond", chestDiamondCostPerSecond); }

// Four of these keys, baseHeroOrbsValueMap, sacrificeHeroRarityMultiplierMap, valueDiminisher and
// sacrificeGoldMultiplier, also occur in GameEconomyDataObject. They do not clash, because each
// record has its own fields, but a change to one set leaves the other as it was.
void GameEconomyLevelUpAltarData::Fields(Archive& a) {
  a("baseHeroOrbsValueMap", baseHeroOrbsValueMap);
  a("sacrificeHeroRarityMultiplierMap", sacrificeHeroRarityMultiplierMap);
  a("xpPerDiamond", xpPerDiamond);
  a("xpMultiplier", xpMultiplier);
  a("valueDiminisher", valueDiminisher);
  a("xpMultiplierSameClass", xpMultiplierSameClass);
  a("xpMultiplierSacrificePvP", xpMultiplierSacrificePvP);
  a("xpMultiplierLevelUpPvP", xpMultiplierLevelUpPvP);
  a("sacrificeGoldMultiplier", sacrificeGoldMultiplier);
}

void ArmyCapDataObject::Fields(Archive& a) {
  a("initialArmyCap", initialArmyCap);
  a("upgradeIncreaseCap", upgradeIncreaseCap);
  a("upgradeCostsInDiamonds", upgradeCostsInDiamonds);
  a("upgradeCostsInGold", upgradeCostsInGold);
}

// A new field needs a line here as well as in the struct; without one the archive is never told of
// it. The key is a separate string, so renaming a member leaves the content valid as long as the
// string stays the same.
void GameEconomyDataObject::Fields(Archive& a) {
  a("goldPerMemoryStone", goldPerMemoryStone);
  a("goldPerScoutToken", goldPerScoutToken);
  a("rankUpGoldCostMultiplierPerRarityMap", rankUpGoldCostMultiplierPerRarityMap);
  a("trainingGoldCostMultiplierPerRarityMap", trainingGoldCostMultiplierPerRarityMap);
  a("upgradePointsGoldCosts", upgradePointsGoldCosts);
  a("heroPointsGoldCosts", heroPointsGoldCosts);
  a("bookOfHeroesData", bookOfHeroesData);
  a("goldPerDiamond", goldPerDiamond);
  a("diamondsCostPerXpItemMap", diamondsCostPerXpItemMap);
  a("diamondsCostPerOfferTier", diamondsCostPerOfferTier);
  a("diamondsCostPerInstantTraining", diamondsCostPerInstantTraining);
  a("diamondsCostPerChestKey", diamondsCostPerChestKey);
  a("chestDiamondCost", chestDiamondCost);
  a("goldPerArtifactPoint", goldPerArtifactPoint);
  a("artifactDiscountRangeMin", artifactDiscountRangeMin);
  a("artifactDiscountRangeMax", artifactDiscountRangeMax);
  a("artifactPointsPerRarityMap", artifactPointsPerRarityMap);
  a("artifactRarityChance", artifactRarityChance);
  a("anvilGuaranteedRaritiesPerRarity", anvilGuaranteedRaritiesPerRarity);
  a("anvilArtifactUpgradeChanceWeightPerRarity", anvilArtifactUpgradeChanceWeightPerRarity);
  a("forgeAnvilGoldCost", forgeAnvilGoldCost);
  a("forgeAnvilDiamondCost", forgeAnvilDiamondCost);
  a("orbsAmountPerPackDiamondsMap", orbsAmountPerPackDiamondsMap);
  a("orbsAmountPerPackGoldMap", orbsAmountPerPackGoldMap);
  a("orbsAmountPerDailyChallengeMap", orbsAmountPerDailyChallengeMap);
  a("orbsCostInGoldMap", orbsCostInGoldMap);
  a("orbsMultiplierPerKingdomLevel", orbsMultiplierPerKingdomLevel);
  a("baseOrbsForDuplicateMap", baseOrbsForDuplicateMap);
  a("baseHeroOrbsValueMap", baseHeroOrbsValueMap);
  a("valueDiminisher", valueDiminisher);
  a("orbsMultiplierSameClass", orbsMultiplierSameClass);
  a("orbsMultiplierSacrificePvP", orbsMultiplierSacrificePvP);
  a("orbsMultiplierRankUpPvP", orbsMultiplierRankUpPvP);
  a("sacrificeHeroRarityMultiplierMap", sacrificeHeroRarityMultiplierMap);
  a("sacrificeGoldMultiplier", sacrificeGoldMultiplier);
  // A whole record under one key, with its values a level deeper than the ones around it.
  a("levelUpAltarData", levelUpAltarData);
  a("shopEpicChestPriceInDiamonds", shopEpicChestPriceInDiamonds);
  a("shopLegendaryChestPriceInDiamonds", shopLegendaryChestPriceInDiamonds);
  a("mysteryChestRarityWeights", mysteryChestRarityWeights);
  a("chestLevelXpForOpeningPerRarity", chestLevelXpForOpeningPerRarity);
  a("energyConfigurationDataHolder", energyConfigurationDataHolder);
  // The two steps, basic to advanced and advanced to expert, each have their own tome and gold
  // keys, so one can be tuned without touching the other.
  a("basicToAdvancedTomesCost", basicToAdvancedTomesCost);
  a("basicToAdvancedGoldCost", basicToAdvancedGoldCost);
  a("advancedToExpertTomesCost", advancedToExpertTomesCost);
  a("advancedToExpertGoldCost", advancedToExpertGoldCost);
  a("characterInitialRankPerRarity", characterInitialRankPerRarity);
  a("characterBasePowerPerRarity", characterBasePowerPerRarity);
  a("armyCapData", armyCapData);
  a("starsProgressRewardsConfig", starsProgressRewardsConfig);
  a("welcomeBackData", welcomeBackData);
}

}  // namespace velmora
