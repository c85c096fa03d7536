/*
 * Builds the game's area and level records from a guild campaign's definition and its event data.
 * The area mapper copies the definition and has the level mapped through the shared model mapper,
 * which in turn has the enemies and the goal reward mapped. Reward overrides belong to single
 * tiles and are mapped separately.
 */
#include "game/campaigns/wire/campaign_mappers.h"

#include "game/rewards/records/player_reward.h"

namespace velmora {

Ref<RandomAreaData> RandomAreaDTOMapper::DoMapping(const GuildAreaSource& source) {
  const auto& [dto, eventData] = source;
  const auto area = MakeRef<RandomAreaData>();
  // The definition does not supply the type; whatever passes through this mapper is a guild area.
  area->areaType = AreaType::Guild;
  area->areaName = dto.areaName;
  area->faction = dto.faction;
  area->battleScenery = dto.battleScenery;
  area->mapWall = dto.mapWall;
  area->overlayData = dto.overlayData;
  area->predefinedConnections = dto.predefinedConnections;
  area->roomSize = dto.roomSize;
  area->baseMapId = dto.baseMapId;
  area->sortingOrder = dto.sortingOrder;
  area->exitDirection = dto.exitDirection;
  area->mapType = dto.mapType;
  area->vehicleType = dto.vehicleType;
  area->linkFromLocation = dto.linkFromLocation;
  area->linkVehicleNumber = dto.linkVehicleNumber;
  area->shouldCorridorsOverride = dto.shouldCorridorsOverride;
  area->terrainBaseType = dto.terrainBaseType;
  area->exploreRewardBundle = dto.exploreRewardBundle;
  area->godforsakenRewardBundle = dto.godforsakenRewardBundle;
  // Only the first campaign of the definition is used, and at(0) throws if there is none. The
  // event data goes along because the level takes its reward and rank from it.
  area->overrideCampaignData =
      mainModelMapper->MapTo<GuildLevelSource, Ref<CampaignData>>({dto.campaigns.at(0), eventData});
  return area;
}

Ref<CampaignData> CampaignDataDTOMapper::DoMapping(const GuildLevelSource& source) {
  const auto& [dto, eventData] = source;
  const auto level = MakeRef<CampaignData>();
  level->battleRules = dto.battleRules;
  level->name = dto.name;
  level->exploreRewardBundle = dto.exploreRewardBundle;
  level->campaignMapWidth = dto.campaignMapWidth;
  level->campaignMapHeight = dto.campaignMapHeight;
  level->specialLevels = dto.specialLevels;
  level->xpScales = dto.scales.xp;
  level->goldScales = dto.scales.gold;
  level->orbScales = dto.scales.orbs;
  level->diamondScales = dto.scales.diamonds;
  level->enemiesData = mainModelMapper->MapTo<CampaignDataDTO, EnemiesData>(dto);
  // Throws on an empty reward list, which CreateArea rules out beforehand. Further rewards are not
  // read here.
  level->goalReward =
      mainModelMapper->MapTo<Ref<UnAdjustedPlayerReward>, Ref<PlayerReward>>(eventData.completionRewards.at(0));
  // The level comes from the event, not the definition, so one definition can serve several ranks:
  // an event of rank 7 gives map level 7.
  level->mapLevel = eventData.rank;
  // Fixed for guild campaigns; the definition's own victoryCondition is not consulted.
  level->victoryCondition = CampaignVictoryConditionType::ClearAll;
  level->explicitMaxLevel = dto.overrideMaxLevel;
  level->explicitMinSize = dto.minSize;
  return level;
}

EnemiesData CampaignDataDTOToEnemiesDataMapper::DoMapping(const CampaignDataDTO& source) {
  return EnemiesOf(source, source.enemies);
}

CampaignRewardOverride CampaignRewardOverrideMapper::DoMapping(const CampaignRewardOverrideDTO& source) {
  // Stays null when the source has no reward, while the value range, rarity and faction are still
  // passed on.
  Ref<PlayerReward> reward;
  if (source.reward) reward = mainModelMapper->MapTo<Ref<UnadjustedPlayerRewardDTO>, Ref<PlayerReward>>(source.reward);
  // Filled by position, so the order matters: swapping the two reward values would still compile.
  return {source.isInitialized, reward, source.minRewardValue, source.maxRewardValue, source.rewardRarity,
          source.rewardFaction};
}

}  // namespace velmora
