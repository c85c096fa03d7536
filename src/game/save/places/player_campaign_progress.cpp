/*
 * Decides when a campaign has run out and whether its map can be used, and clears it for the next
 * one.
 */
#include "game/save/places/player_campaign_progress.h"

#include "core/json/archive.h"
#include "core/time/timestamps.h"
#include "game/campaigns/map/campaign_map_data.h"

namespace velmora {

// Only the end time counts: a campaign with isComplete set still waits for it.
bool PlayerCampaignProgress::ShouldRefresh() const { return IsInPast(campaignEndTime); }

// Tests hexMap before looking inside it, as it may be empty. A new record fails despite mapLevel
// 1, having no map yet.
bool PlayerCampaignProgress::IsDataValid() const { return mapLevel >= 1 && hexMap && !hexMap->hexes.empty(); }

void PlayerCampaignProgress::Reset(DateTime nextEndTime) {
  campaignEndTime = ToRoundedTimestamp(nextEndTime);
  hexMap = nullptr;
  // Level 0 fails IsDataValid until a level of 1 or more and a map are set. The state, historic
  // level and last online update are kept.
  mapLevel = 0;
  isComplete = false;
  didCollectCampaignLevelReward = false;
  didSelectDifficulty = false;
  selectedDifficulty = 0;
}

void PlayerCampaignProgress::Fields(Archive& a) {
  a("state", state);
  a("mapLevel", mapLevel);
  a("historicInfiniteMapLevelProgress", historicInfiniteMapLevelProgress);
  a("hexMap", hexMap);
  a("lastOnlineUpdateTime", lastOnlineUpdateTime);
  a("isComplete", isComplete);
  a("didCollectCampaignLevelReward", didCollectCampaignLevelReward);
  a("campaignEndTime", campaignEndTime);
  a("didSelectDifficulty", didSelectDifficulty);
  a("selectedDifficulty", selectedDifficulty);
}

}  // namespace velmora
