/*
 * Looks up castle levels in the loaded list and names the JSON keys of each config type. A level's
 * config holds its missions and benefits as nested lists, whose own types name their fields in
 * turn.
 */
#include "game/progress/kingdom/kingdom_level_config.h"

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"

namespace velmora {

Ref<KingdomLevelConfig> KingdomLevelsData::GetKingdomLevelConfig(int32_t level) const {
  // Matches the stored level and not the position in the list, so the levels need not start at 0
  // or 1.
  for (const Ref<KingdomLevelConfig>& config : kingdomLevelConfigs) {
    if (config->level == level) return config;
  }
  VortisanLogger::LogError(Format("No KingdomLevelConfig found for level {0}!", level));
  return nullptr;
}

int32_t KingdomLevelsData::HighestLevel() const {
  // Takes the last entry without comparing, which is right only while the list is in ascending
  // order.
  return kingdomLevelConfigs.empty() ? 0 : kingdomLevelConfigs.back()->level;
}

void KingdomLevelBenefitEnergyCap::Fields(Archive& a) {
  a("energyType", energyType);
  a("energyCapIncrease", energyCapIncrease);
}

void KingdomLevelBenefitUnlockFeature::Fields(Archive& a) { a("unlockItemType", unlockItemType); }

void KingdomLevelBenefitBuildingUpgradeLevel::Fields(Archive& a) {
  a("buildingType", buildingType);
  a("maxBuildingUpgradeLevel", maxBuildingUpgradeLevel);
}

void KingdomLevelConfig::Fields(Archive& a) {
  a("level", level);
  a("upgradePriceGold", upgradePriceGold);
  a("missions", missions);
  a("energyCaps", energyCaps);
  a("unlockFeatures", unlockFeatures);
  a("buildingUpgradeLevels", buildingUpgradeLevels);
  a("questRewardScales", questRewardScales);
}

}  // namespace velmora
