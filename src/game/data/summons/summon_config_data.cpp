/*
 * Ties the members of a summon's configuration to their archive keys and makes separate copies of
 * the whole record. The outer record hands over a nested one, such as the cost, under a single key
 * and leaves the inner keys to that struct's own `Fields`.
 */
#include "game/data/summons/summon_config_data.h"

#include "core/json/archive.h"

namespace velmora {

// The qualified name reaches the free function; inside this class a plain `DeepCopy` would find
// this member instead.
Ref<SummonConfigData> SummonConfigData::DeepCopy() const { return MakeRef<SummonConfigData>(velmora::DeepCopy(*this)); }

void TavernData::Fields(Archive& a) {
  a("specialCharacterNameColor", specialCharacterNameColor);
  a("isUnlockableByTavern", isUnlockableByTavern);
  a("tavernType", tavernType);
}

void TimedUnlockData::Fields(Archive& a) {
  a("isTimedUnlockable", isTimedUnlockable);
  a("unlockType", unlockType);
  a("unlockId", unlockId);
}

void SummonCost::Fields(Archive& a) {
  a("currency", currency);
  a("amount", amount);
}

void SummonUnlockCondition::Fields(Archive& a) {
  a("unlockConditionType", unlockConditionType);
  a("unlockingStageId", unlockingStageId);
  a("unlockableFeature", unlockableFeature);
}

// The key strings are independent of the member names: renaming a member leaves the data format
// alone, while changing a string breaks the match with data stored under the old key. A member
// added to the struct takes part only once it has a line here.
void SummonConfigData::Fields(Archive& a) {
  a("fixedId", fixedId);
  a("sortingOrder", sortingOrder);
  a("tavernData", tavernData);
  a("timedUnlockData", timedUnlockData);
  a("possibleRewards", possibleRewards);
  a("predefinedDisplayCharacters", predefinedDisplayCharacters);
  a("predefinedCharactersDisplayMode", predefinedCharactersDisplayMode);
  a("guaranteedHeroEvery", guaranteedHeroEvery);
  a("guaranteedHeroEveryPerRarityMap", guaranteedHeroEveryPerRarityMap);
  a("guaranteedFeaturedHeroEveryPerRarityMap", guaranteedFeaturedHeroEveryPerRarityMap);
  a("timeLimitSeconds", timeLimitSeconds);
  a("isSeasonalSummon", isSeasonalSummon);
  a("cost", cost);
  a("diamondCost", diamondCost);
  a("isSummonWithDiamondsDisabled", isSummonWithDiamondsDisabled);
  a("timeBetweenFreeSummonSeconds", timeBetweenFreeSummonSeconds);
  a("timeToInitialFreeSummonSeconds", timeToInitialFreeSummonSeconds);
  a("amountOfMultiSummon", amountOfMultiSummon);
  a("discount", discount);
  a("allowAds", allowAds);
  a("shouldIgnoreArmyCap", shouldIgnoreArmyCap);
  a("unlockCondition", unlockCondition);
  a("iconSpriteIndex", iconSpriteIndex);
  a("displayName", displayName);
  a("descriptionText", descriptionText);
  a("detailedDescriptionText", detailedDescriptionText);
  a("disclaimerText", disclaimerText);
  a("backgroundsScenery", backgroundsScenery);
  a("outlineShadowAndTimerTint", outlineShadowAndTimerTint);
}

}  // namespace velmora
