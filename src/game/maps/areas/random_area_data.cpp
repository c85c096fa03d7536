/*
 * Passes each field of an area definition to the archive under a key equal to the member's name.
 * The keys are part of the stored format, so renaming a member must leave its string alone, and a
 * new member is left out of the archive until it gets a line here.
 */
#include "game/maps/areas/random_area_data.h"

#include "core/json/archive.h"
#include "game/campaigns/records/campaign_data.h"

namespace velmora {

void RandomAreaData::Fields(Archive& a) {
  a("areaName", areaName);
  a("areaDescription", areaDescription);
  a("areaType", areaType);
  a("campaignType", campaignType);
  // Live areas are keyed by this id and saved progress is found by it, so changing it for an
  // existing area separates the player from that progress.
  a("baseMapId", baseMapId);
  a("sortingOrder", sortingOrder);
  a("exitDirection", exitDirection);
  a("mapType", mapType);
  a("battleScenery", battleScenery);
  a("vehicleType", vehicleType);
  a("faction", faction);
  a("terrainBaseType", terrainBaseType);
  a("overlayData", overlayData);
  a("roomSize", roomSize);
  a("mapWall", mapWall);
  a("linkVehicleNumber", linkVehicleNumber);
  a("predefinedConnections", predefinedConnections);
  a("shouldCorridorsOverride", shouldCorridorsOverride);
  a("stageBackgroundMusicRef", stageBackgroundMusicRef);
  a("isShroudEnabled", isShroudEnabled);
  a("linkFromLocation", linkFromLocation);
  a("overrideCampaignData", overrideCampaignData);
  a("exploreRewardBundle", exploreRewardBundle);
  a("exploreRewardAmountMultiplier", exploreRewardAmountMultiplier);
  a("godforsakenRewardBundle", godforsakenRewardBundle);
  a("levelCompleteRewardBundle", levelCompleteRewardBundle);
  // Sets the faction of orb sacks on the campaign map, independently of `faction` above.
  a("chestRewardFaction", chestRewardFaction);
  a("tileRewardBundlePerRange", tileRewardBundlePerRange);
  a("enemiesConfig", enemiesConfig);
  a("minExploreMapSize", minExploreMapSize);
  a("exploreMapScaleFactor", exploreMapScaleFactor);
  a("maxLimitForExploreMap", maxLimitForExploreMap);
  a("exploreMapSizeLowestValue", exploreMapSizeLowestValue);
  a("campaignsMapsConfig", campaignsMapsConfig);
}

}  // namespace velmora
