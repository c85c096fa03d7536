/*
 * Binds the fields of the guild campaign records to their JSON keys, with nested records handled
 * through their own Fields. Keys that other code needs by themselves come from the Keys structs,
 * so both sides share one spelling. Renaming a literal here changes the wire format.
 */
#include "game/campaigns/wire/guild_campaign_dtos.h"

#include "core/json/archive.h"
#include "game/campaigns/map/campaign_map_data.h"
#include "game/rewards/generation/selection_strategy_config.h"

namespace velmora {

void CoordDto::Fields(Archive& a) {
  a("x", x);
  a("y", y);
}

void CampaignGoalDefinitionDto::Fields(Archive& a) {
  a("amount", amount);
  a("description", description);
  a("type", type);
}

// These goals are definitions; their progress travels in CampaignProgressDto, and the two are
// matched by type.
void CampaignBaseDto::Fields(Archive& a) {
  a("creationTime", creationTime);
  a("endTime", endTime);
  a("removalTime", removalTime);
  a("completionRewards", completionRewards);
  a("goals", goals);
  a("rank", rank);
}

void CampaignRewardOverrideDTO::Fields(Archive& a) { RewardOverrideFields(a, *this); }

// Position is what links this fixed part of a tile to its CampaignMapDynamicDto, which repeats the
// same two keys.
void CampaignMapStaticDto::Fields(Archive& a) {
  a("levelId", levelId);
  a("level", level);
  a("mainRewardOverride", mainRewardOverride);
  a("subRewardOverride", subRewardOverride);
  a(Keys::X, x);
  a(Keys::Y, y);
}

void CampaignMapDto::Fields(Archive& a) {
  a(Keys::START_POSITION, startPosition);
  a(Keys::IMMUTABLE_STATE, immutableState);
  a(Keys::DYNAMIC_STATE, dynamicState);
}

void CampaignGoalProgressDto::Fields(Archive& a) {
  a("type", type);
  a("status", status);
  a("timestamp", timestamp);
}

void CampaignStatsDto::Fields(Archive& a) {
  a("totalTiles", totalTiles);
  a("completedTiles", completedTiles);
}

// The completion time doubles as the completed flag: any value above 0 marks the event as
// completed.
void CampaignProgressDto::Fields(Archive& a) {
  a("completionTime", completionTime);
  a("goals", goals);
  a("stats", stats);
}

void FullCampaignDto::Fields(Archive& a) {
  a(Keys::BASE_DATA, baseData);
  a(Keys::MAP, map);
  a(Keys::PROGRESS_DATA, progressData);
}

// Holds the same kind of entries as the map's dynamicState, but under the key "tiles".
void CampaignDynamicDto::Fields(Archive& a) {
  a(Keys::PROGRESS_DATA, progressData);
  a(Keys::TILES, tiles);
}

void TileOperationResultDto::Fields(Archive& a) {
  a("success", success);
  a("tile", tile);
}

void CampaignTileChangedEventDto::Fields(Archive& a) {
  a("type", type);
  a("tile", tile);
}

// The outer type names the kind of event, and the type inside data tells what happened to the
// tile.
void CampaignEventDto::Fields(Archive& a) {
  a("type", type);
  a(Keys::TIMESTAMP, timestamp);
  a("data", data);
}

void GuildCampaignPresentableDto::Fields(Archive& a) {
  a("id", id);
  a("startedForGuild", startedForGuild);
  a("closed", closed);
  a("shortTitle", shortTitle);
  a("startTime", startTime);
  a("endTime", endTime);
  a("removalTime", removalTime);
  a("rank", rank);
  a("battleScenery", battleScenery);
  a("stats", stats);
}

}  // namespace velmora
