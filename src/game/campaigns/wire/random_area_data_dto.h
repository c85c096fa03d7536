/*
 * Plain value records for a guild campaign area and its levels, each with a `Fields` method that
 * takes an `Archive`. The records nest by value: an area owns its list of campaigns, and each
 * campaign owns its reward scales. Members start at zero, empty or the first state of their own
 * type, so a default-constructed record has no indeterminate numbers. Code that needs the area's
 * level goes through `Campaign()` and has to handle an area without one.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/campaigns/records/campaign_data.h"
#include "game/campaigns/records/campaign_enemy_spawn_probabilities.h"
#include "game/campaigns/records/enemies_data.h"
#include "game/maps/areas/random_area_data.h"

namespace velmora {

// A forward declaration is enough because `Fields` only takes the archive by reference, which
// keeps the JSON header out of this one.
class Archive;

struct CampaignRewardScalesDTO {
  float diamonds = 0;
  float gold = 0;
  float orbs = 0;
  float xp = 0;

  void Fields(Archive& a);
};

// The level of a guild campaign, as the server defines it.
struct CampaignDataDTO {
  int32_t id = 0;
  std::string name;
  std::vector<EnemiesPerMapLevel> enemies;
  int32_t enemyRank = 0;
  int32_t enemyAscensionLevel = 0;
  int32_t baseEnemyLevel = 0;
  // Fractional, unlike the whole-number `baseEnemyLevel`, so a step such as 0.5 per stage level
  // can be stored without loss.
  float enemyLevelPerStageLevel = 0;
  int32_t baseEnemyAmount = 0;
  float enemiesPerStageLevel = 0;
  int32_t minPartySize = 0;
  int32_t maxPartySize = 0;
  std::string exploreRewardBundle;
  int32_t campaignMapWidth = 0;
  int32_t campaignMapHeight = 0;
  ChestFaction rewardFaction{};
  std::vector<Ref<RandomAreaSpecialLevel>> specialLevels;
  std::vector<BattleRule> battleRules;
  int32_t overrideMaxLevel = 0;
  int32_t minSize = 0;
  // Not read by the game, which draws from `enemies`.
  std::vector<CampaignEnemySpawnProbabilities> campaignEnemySpawnProbabilities;
  CampaignVictoryConditionType victoryCondition{};
  CampaignRewardScalesDTO scales;

  void Fields(Archive& a);
};

// The area of a guild campaign, as the server defines it.
struct RandomAreaDataDTO {
  int32_t baseMapId = 0;
  int32_t sortingOrder = 0;
  Direction exitDirection{};
  OverworldMapType mapType{};
  BattleScenery battleScenery{};
  std::string areaName;
  std::string howToUnlock;
  OverworldVehicleType vehicleType{};
  CharacterFaction faction{};
  OverworldTerrainBaseType terrainBaseType{};
  std::vector<RandomOverlayData> overlayData;
  int32_t enemyCharacterId = 0;
  IntRange roomSize;
  int32_t mapWall = 0;
  int32_t musicTrackId = 0;
  OverworldLocation linkFromLocation;
  int32_t linkVehicleNumber = 0;
  std::vector<CampaignDataDTO> campaigns;
  bool shouldCorridorsOverride = false;
  std::vector<OverworldTerrainBaseType> predefinedConnections;
  std::string exploreRewardBundle;
  std::string godforsakenRewardBundle;

  // Gives the first entry and ignores later ones; null means the list is empty. The pointer aims
  // into `campaigns`, so it dangles once that vector reallocates, is cleared or is destroyed along
  // with this record.
  const CampaignDataDTO* Campaign() const { return campaigns.empty() ? nullptr : &campaigns.front(); }

  void Fields(Archive& a);
};

}  // namespace velmora
