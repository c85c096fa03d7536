#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/ownership/ref.h"
#include "game/progress/kingdom/building_type.h"
#include "game/progress/kingdom/kingdom_level_quests_rewards_scales.h"

namespace velmora {

enum class EnergyType : int32_t;
class IKingdomLevelMission;
struct KingdomLevelConfig;

using KingdomLevelMissions = std::vector<Ref<IKingdomLevelMission>>;
// A value for each castle level that grants one, in ascending order of level.
using ValuesByKingdomLevel = std::map<int32_t, int32_t>;

// The local player's castle level: what it grants, what the next one asks, and the upgrade itself.
class IPlayerKingdomLevelManager {
 public:
  virtual ~IPlayerKingdomLevelManager() = default;

  virtual int32_t KingdomLevel() const = 0;
  virtual int32_t NextKingdomLevel() const = 0;
  virtual int32_t HighestKingdomLevel() const = 0;
  virtual bool IsMaxKingdomLevel() const = 0;
  virtual int32_t GetUpgradeCostForLevel(int32_t level) const = 0;
  virtual Ref<KingdomLevelConfig> GetLevelConfig(int32_t level) const = 0;

  // The highest building level that each castle level allows.
  virtual const std::map<BuildingType, ValuesByKingdomLevel>& BuildingUpgradeLevels() const = 0;
  // What each castle level adds to an energy's cap.
  virtual const std::map<EnergyType, ValuesByKingdomLevel>& EnergyCapLevels() const = 0;
  virtual int32_t GetBuildingUpgradeLevel(BuildingType buildingType, int32_t kingdomLevel) const = 0;
  virtual KingdomLevelQuestsRewardsScales CurrentLevelQuestRewardScales() const = 0;

  virtual KingdomLevelMissions GetMissionsForLevel(int32_t level) = 0;
  // Tells analytics of each completed mission, once.
  virtual void ReportCompletedMissionsIfNeeded(const KingdomLevelMissions& missions) = 0;
  void ReportCompletedMissionsCurrentLevel() {
    ReportCompletedMissionsIfNeeded(GetMissionsForLevel(NextKingdomLevel()));
  }
  // The caller has checked the missions and taken the price.
  virtual void UpgradeCastle() = 0;
};

}  // namespace velmora
