/*
 * Binds the definition of an area and its levels to JSON keys. An area holds a list of campaigns,
 * and each campaign holds its reward scales, so reading the area pulls in the rest. The campaign
 * mappers then turn these records into game data.
 */
#include "game/campaigns/wire/random_area_data_dto.h"

#include "core/json/archive.h"
#include "game/campaigns/records/enemies_data.h"
#include "game/maps/areas/random_area_special_level.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

// Grouped on the wire under "scales"; CampaignDataDTOMapper spreads them over four separate fields
// of the level.
void CampaignRewardScalesDTO::Fields(Archive& a) {
  a("diamonds", diamonds);
  a("gold", gold);
  a("orbs", orbs);
  a("xp", xp);
}

void CampaignDataDTO::Fields(Archive& a) {
  a("id", id);
  a("name", name);
  a("enemies", enemies);
  a("enemyRank", enemyRank);
  a("enemyAscensionLevel", enemyAscensionLevel);
  a("baseEnemyLevel", baseEnemyLevel);
  a("enemyLevelPerStageLevel", enemyLevelPerStageLevel);
  a("baseEnemyAmount", baseEnemyAmount);
  a("enemiesPerStageLevel", enemiesPerStageLevel);
  a("minPartySize", minPartySize);
  a("maxPartySize", maxPartySize);
  a("exploreRewardBundle", exploreRewardBundle);
  a("campaignMapWidth", campaignMapWidth);
  a("campaignMapHeight", campaignMapHeight);
  a("rewardFaction", rewardFaction);
  a("specialLevels", specialLevels);
  a("battleRules", battleRules);
  // This and minSize reach the level as explicitMaxLevel and explicitMinSize.
  a("overrideMaxLevel", overrideMaxLevel);
  a("minSize", minSize);
  a("campaignEnemySpawnProbabilities", campaignEnemySpawnProbabilities);
  a("victoryCondition", victoryCondition);
  a("scales", scales);
}

// A new field takes more than a key here: RandomAreaDTOMapper copies by name, and howToUnlock,
// enemyCharacterId and musicTrackId, for example, are not carried over by it.
void RandomAreaDataDTO::Fields(Archive& a) {
  a("baseMapId", baseMapId);
  a("sortingOrder", sortingOrder);
  a("exitDirection", exitDirection);
  a("mapType", mapType);
  a("battleScenery", battleScenery);
  a("areaName", areaName);
  a("howToUnlock", howToUnlock);
  a("vehicleType", vehicleType);
  a("faction", faction);
  a("terrainBaseType", terrainBaseType);
  a("overlayData", overlayData);
  a("enemyCharacterId", enemyCharacterId);
  a("roomSize", roomSize);
  a("mapWall", mapWall);
  a("musicTrackId", musicTrackId);
  a("linkFromLocation", linkFromLocation);
  a("linkVehicleNumber", linkVehicleNumber);
  a("campaigns", campaigns);
  a("shouldCorridorsOverride", shouldCorridorsOverride);
  a("predefinedConnections", predefinedConnections);
  // Separate from the bundle of the same key inside each campaign; the mappers copy one to the
  // area and the other to the level.
  a("exploreRewardBundle", exploreRewardBundle);
  a("godforsakenRewardBundle", godforsakenRewardBundle);
}

}  // namespace velmora
