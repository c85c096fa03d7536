/*
 * Builds a saved guild area from a full record and later brings it up to date with dynamic ones.
 * Creation lays out the fixed map with blocked hexes, adds the event data, maps the definition,
 * and then runs the ordinary update for the first tile states. Each update is checked as a whole
 * before it writes, so a refused one leaves the area as it was. Tiles are matched by position and
 * goals by type.
 */
#include "game/campaigns/wire/guild_campaign_records.h"

#include <stdexcept>
#include <unordered_map>

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "game/campaigns/wire/campaign_mappers.h"
#include "game/save/places/detached_random_area.h"
#include "game/save/places/player_random_area_progress.h"

namespace velmora {

namespace GuildCampaignRecords {
namespace {

using Tiles = std::vector<CampaignMapDynamicDto>;

// Logs the fault and throws, so code after a call may rely on the condition.
void Require(bool holds, const std::string& fault) {
  if (holds) return;
  const std::string message = "Refused a guild campaign record: " + fault;
  VortisanLogger::LogReportedError(message);
  throw std::runtime_error(message);
}

// Serves both the saved goals and the progress goals. Null means that no goal has this type;
// otherwise the pointer leads into the given list, so a caller can write through it.
template <class Goals>
auto* GoalOfType(Goals& goals, CampaignGoalType type) {
  return FindPointer(goals, [type](const auto& goal) { return goal.type == type; });
}

// Must run before any write. SetDynamicAreaEventData follows the goal pointers without a test and
// relies on this check.
void CheckUpdate(const DetachedRandomAreaEventData& eventData, const CampaignDynamicDto& update) {
  for (const CampaignMapDynamicDto& tile : update.tiles)
    Require(tile.HasKnownState(), "unmatched tile state " + ToString(tile.state));
  for (const CampaignGoalProgressDto& goal : update.progressData.goals)
    Require(GoalOfType(eventData.goals, goal.type) != nullptr, "progress of the undefined goal " + ToString(goal.type));
}

Ref<PlayerRandomAreaProgress> CreateRandomAreaProgress(const FullCampaignDto& campaign, int32_t baseMapId,
                                                       const ModelMapper& mapper) {
  const auto map = MakeRef<CampaignMapData>();
  map->start = {campaign.map.startPosition.x, campaign.map.startPosition.y};
  for (const CampaignMapStaticDto& tile : campaign.map.immutableState) {
    // Blocked is only a starting value, which ApplyUpdate replaces for the tiles listed in the
    // dynamic state.
    const auto hex = MakeRef<CampaignMapHexData>(OffsetCoord{tile.x, tile.y}, CampaignHexState::Blocked);
    hex->level = tile.level;
    hex->levelId = tile.levelId;
    hex->mainRewardOverride = mapper.MapTo<CampaignRewardOverrideDTO, CampaignRewardOverride>(tile.mainRewardOverride);
    hex->subRewardOverride = mapper.MapTo<CampaignRewardOverrideDTO, CampaignRewardOverride>(tile.subRewardOverride);
    map->hexes.push_back(hex);
  }
  const auto progress = MakeRef<PlayerRandomAreaProgress>(baseMapId);
  progress->campaignProgress->mapLevel = campaign.baseData.rank;
  progress->campaignProgress->state = CampaignProgressState::Available;
  progress->campaignProgress->hexMap = map;
  return progress;
}

Ref<DetachedRandomAreaEventData> CreateRandomAreaEventData(const FullCampaignDto& campaign, const ModelMapper& mapper) {
  const CampaignBaseDto& base = campaign.baseData;
  const auto eventData = MakeRef<DetachedRandomAreaEventData>();
  eventData->rank = base.rank;
  eventData->creationTime = base.creationTime;
  eventData->endTime = base.endTime;
  eventData->removalTime = base.removalTime;
  eventData->completionRewards =
      mapper.MapCollection<Ref<UnadjustedPlayerRewardDTO>, Ref<UnAdjustedPlayerReward>>(base.completionRewards);
  for (const CampaignGoalDefinitionDto& goal : base.goals) {
    const CampaignGoalProgressDto* progress = GoalOfType(campaign.progressData.goals, goal.type);
    // Each defined goal needs a progress entry, even an unfinished one, or the campaign is
    // refused.
    Require(progress != nullptr, "no progress of the goal " + ToString(goal.type));
    eventData->goals.push_back({goal.type, progress->status == GoalStatus::Completed});
  }
  return eventData;
}

void UpdateFullTileDynamicData(PlayerCampaignProgress& progress, const Tiles& tiles) {
  std::unordered_map<OffsetCoord, const CampaignMapDynamicDto*> tileAt;
  // If two entries share a position, the later one wins.
  for (const CampaignMapDynamicDto& tile : tiles) tileAt[{tile.x, tile.y}] = &tile;
  for (const Ref<CampaignMapHexData>& hex : progress.hexMap->hexes) {
    // For an unlisted hex the lookup yields null, which is passed on deliberately to block and
    // hide it. Entries without a matching hex are ignored.
    const CampaignMapDynamicDto* tile = tileAt[hex->location];
    hex->UpdateFromDynamicDto(tile);
    // Keeps the newest time seen: with 500 stored, tiles of 300 and 700 give 700, and an older
    // update never lowers it.
    if (tile) progress.lastOnlineUpdateTime = std::max(progress.lastOnlineUpdateTime, tile->timestamp);
  }
}

void SetDynamicAreaEventData(DetachedRandomAreaEventData& eventData, const CampaignProgressDto& progress) {
  eventData.isCompleted = progress.completionTime > 0;
  // Goals that the update leaves out keep their earlier flag.
  for (const CampaignGoalProgressDto& goal : progress.goals)
    GoalOfType(eventData.goals, goal.type)->isCompleted = goal.status == GoalStatus::Completed;
}

}  // namespace

Ref<DetachedRandomArea> CreateArea(const DetachedRandomAreaId& areaId, const FullCampaignDto& campaign,
                                   const RandomAreaDataDTO& definition, const ModelMapper& mapper) {
  // Both checks come first because the mappers take the first reward and the first level, which
  // must exist.
  Require(!campaign.baseData.completionRewards.empty(), "no completion reward");
  Require(definition.Campaign() != nullptr, "no level in the definition");

  const auto area = MakeRef<DetachedRandomArea>();
  area->id = areaId;
  area->areaProgress = CreateRandomAreaProgress(campaign, definition.baseMapId, mapper);
  area->eventData = CreateRandomAreaEventData(campaign, mapper);
  // Event data has to be ready by now, as the mapper receives a copy of it for the level's reward
  // and rank.
  area->areaData = mapper.MapTo<GuildAreaSource, Ref<RandomAreaData>>({definition, *area->eventData});
  // Comes last, since it needs both the hexes and the goals in place.
  ApplyUpdate(*area, {campaign.progressData, campaign.map.dynamicState});
  return area;
}

void ApplyUpdate(DetachedRandomArea& area, const CampaignDynamicDto& update) {
  CheckUpdate(*area.eventData, update);
  UpdateFullTileDynamicData(*area.areaProgress->campaignProgress, update.tiles);
  SetDynamicAreaEventData(*area.eventData, update.progressData);
}

}  // namespace GuildCampaignRecords

}  // namespace velmora
