#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"
#include "game/progress/kingdom/building_type.h"
#include "game/progress/kingdom/kingdom_level_quests_rewards_scales.h"
#include "game/progress/missions/mission_dto.h"
#include "game/progress/unlocks/unlock_item_type.h"

namespace velmora {

class Archive;

struct KingdomLevelBenefitEnergyCap {
  EnergyType energyType{};
  int32_t energyCapIncrease = 0;

  void Fields(Archive& a);
};

struct KingdomLevelBenefitUnlockFeature {
  UnlockItemType unlockItemType{};

  void Fields(Archive& a);
};

struct KingdomLevelBenefitBuildingUpgradeLevel {
  BuildingType buildingType = BuildingType::Mine;
  int32_t maxBuildingUpgradeLevel = 0;

  void Fields(Archive& a);
};

// What it takes to raise the castle to one level, and what that level grants.
struct KingdomLevelConfig {
  int32_t level = 0;
  int32_t upgradePriceGold = 0;
  std::vector<KingdomMissionDto> missions;
  std::vector<KingdomLevelBenefitEnergyCap> energyCaps;
  std::vector<KingdomLevelBenefitUnlockFeature> unlockFeatures;
  std::vector<KingdomLevelBenefitBuildingUpgradeLevel> buildingUpgradeLevels;
  KingdomLevelQuestsRewardsScales questRewardScales;

  void Fields(Archive& a);
};

// Every castle level, in ascending order.
struct KingdomLevelsData {
  std::vector<Ref<KingdomLevelConfig>> kingdomLevelConfigs;

  const std::vector<Ref<KingdomLevelConfig>>& AllKingdomLevelConfigs() const { return kingdomLevelConfigs; }
  // Logs an error and gives none for an unknown level.
  Ref<KingdomLevelConfig> GetKingdomLevelConfig(int32_t level) const;
  // 0 without any levels.
  int32_t HighestLevel() const;
};

using IKingdomLevelsData = KingdomLevelsData;

}  // namespace velmora
