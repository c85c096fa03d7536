#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/campaigns/records/campaign_map_level.h"
#include "game/campaigns/records/campaign_type.h"
#include "game/campaigns/records/enemies_data.h"
#include "game/campaigns/records/reward_from_stage.h"
#include "game/data/enums/battle_scenery.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/tables/int_range.h"
#include "game/maps/areas/random_overlay_data.h"
#include "game/maps/overworld/overworld_vehicle_data.h"

namespace velmora {

class Archive;
struct CampaignData;

VELMORA_ENUM(AreaType, Offline = 0, Guild = 1, Expedition = 2);
VELMORA_ENUM(Direction, None = -1, North = 0, East = 1, South = 2, West = 3);
VELMORA_ENUM(OverworldMapType, Forest = 0, Village = 1, Castle = 2, Island = 3, Arena = 4, Desert = 5,
             TaintedForest = 6);

// A replayable region whose maps are generated.
struct RandomAreaData {
  using AreaType = velmora::AreaType;
  using CampaignType = velmora::CampaignType;

  std::string areaName;
  std::string areaDescription;
  AreaType areaType = AreaType::Offline;
  CampaignType campaignType = CampaignType::Any;
  int32_t baseMapId = 0;
  int32_t sortingOrder = 0;
  // None makes maps without links.
  Direction exitDirection = Direction::North;
  OverworldMapType mapType = OverworldMapType::Forest;
  BattleScenery battleScenery{};
  OverworldVehicleType vehicleType = OverworldVehicleType::None;
  CharacterFaction faction{};
  OverworldTerrainBaseType terrainBaseType = OverworldTerrainBaseType::None;
  std::vector<RandomOverlayData> overlayData;
  IntRange roomSize;
  // The thickness of the border that rooms and corridors keep clear of.
  int32_t mapWall = 0;
  int32_t linkVehicleNumber = 0;
  // The order in which grounds are layered; worked out when empty.
  std::vector<OverworldTerrainBaseType> predefinedConnections;
  bool shouldCorridorsOverride = false;
  std::string stageBackgroundMusicRef;
  bool isShroudEnabled = false;
  // Where the exit leads.
  OverworldLocation linkFromLocation;
  // A guild area's campaign, as the backend defined it.
  Ref<CampaignData> overrideCampaignData;
  std::string exploreRewardBundle;
  // Treasures for each enemy.
  float exploreRewardAmountMultiplier = 1.5f;
  std::string godforsakenRewardBundle;
  std::string levelCompleteRewardBundle;
  ChestFaction chestRewardFaction = ChestFaction::All;
  std::vector<RewardFromStage> tileRewardBundlePerRange;
  EnemiesPerMapLevelsCollection enemiesConfig;
  float minExploreMapSize = 0;
  float exploreMapScaleFactor = 0;
  float maxLimitForExploreMap = 0;
  int32_t exploreMapSizeLowestValue = 10;
  CampaignMapLevelsCollection campaignsMapsConfig;

  const auto& EnemiesConfig() const { return enemiesConfig.enemiesPerMapLevels; }
  const auto& CampaignMapLevels() const { return campaignsMapsConfig.campaignMapLevels; }

  void Fields(Archive& a);
};

}  // namespace velmora
