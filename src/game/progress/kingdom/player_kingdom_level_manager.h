/*
 * Declares the manager of the local player's kingdom level: its queries, its missions and the
 * castle upgrade. It owns three tables, two of caps that the constructor fills and one of missions
 * that grows as levels are asked for. The level itself is not a member, since it belongs to the
 * player's data.
 */
#pragma once

#include "core/di/inject.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"

namespace velmora {

class IAnalyticsManager;
class IKingdomStructureUpgradeManager;
class ILocalPlayerProvider;
class IPlayerActionsCountManager;
class IProjectContextSignalBus;
struct KingdomData;
struct KingdomLevelsData;

class PlayerKingdomLevelManager : public IPlayerKingdomLevelManager {
 public:
  PlayerKingdomLevelManager();

  int32_t KingdomLevel() const override;
  int32_t NextKingdomLevel() const override;
  int32_t HighestKingdomLevel() const override;
  bool IsMaxKingdomLevel() const override;
  int32_t GetUpgradeCostForLevel(int32_t level) const override;
  Ref<KingdomLevelConfig> GetLevelConfig(int32_t level) const override;
  const std::map<BuildingType, ValuesByKingdomLevel>& BuildingUpgradeLevels() const override;
  const std::map<EnergyType, ValuesByKingdomLevel>& EnergyCapLevels() const override;
  int32_t GetBuildingUpgradeLevel(BuildingType buildingType, int32_t kingdomLevel) const override;
  KingdomLevelQuestsRewardsScales CurrentLevelQuestRewardScales() const override;
  // Not const, because the first request for a level stores its missions.
  KingdomLevelMissions GetMissionsForLevel(int32_t level) override;
  void ReportCompletedMissionsIfNeeded(const KingdomLevelMissions& missions) override;
  void UpgradeCastle() override;

 private:
  KingdomData& GetKingdomData() const;
  KingdomLevelMissions CreateMissions(int32_t level) const;

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IPlayerActionsCountManager> actionCounters;
  Inject<KingdomLevelsData> levelsData;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<IKingdomStructureUpgradeManager> structureUpgradeManager;
  Inject<IProjectContextSignalBus> signalBus;

  // Keyed by building type, then by the kingdom level whose config sets the cap. Levels that set
  // none are absent, which is why GetBuildingUpgradeLevel searches downwards from the level it is
  // given.
  std::map<BuildingType, ValuesByKingdomLevel> buildingUpgradeLevels;
  std::map<EnergyType, ValuesByKingdomLevel> energyCapLevels;
  std::map<int32_t, KingdomLevelMissions> missionsByLevel;
};

}  // namespace velmora
