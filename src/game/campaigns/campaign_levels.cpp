/*
 * Opens map levels of an area's campaign. Both entry points first make sure that the area has a
 * campaign, then work on the progress record that it points to. Advancing moves that record on and
 * reuses the difficulty step to generate the new level, and only then has the hex map laid out.
 */
#include "game/campaigns/campaign_levels.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "game/campaigns/map/campaign_data_generation.h"
#include "game/campaigns/random_area.h"
#include "game/maps/areas/player_random_areas_manager.h"
#include "game/player/player.h"
#include "game/save/places/player_campaign_progress.h"

namespace velmora::CampaignLevels {

namespace {

bool HasCampaign(const RandomArea& area) {
  if (area.GetCampaign()) return true;
  VortisanLogger::LogReportedError(
      Format("Campaign cannot be null upon requesting next campaign generation for area {0}", area.Id()));
  return false;
}

}  // namespace

void InitWithDifficulty(RandomArea& area, const std::vector<CampaignDifficultyScales>& scales) {
  if (!HasCampaign(area) || scales.empty()) return;
  const Campaign& campaign = *area.GetCampaign();
  // With three scales, a selected 5 gives index 2 and a selected -1 gives 0. The check for empty
  // scales above keeps the upper limit from falling below the lower one.
  const int32_t index = std::clamp(campaign.SelectedDifficulty(), 0, static_cast<int32_t>(scales.size()) - 1);
  area.InitLocalCampaign(CampaignDataGeneration::GenerateSingleCampaignLevel(*area.data, campaign.progress->mapLevel,
                                                                             &scales[static_cast<size_t>(index)]));
}

bool Advance(RandomArea& area, const std::vector<CampaignDifficultyScales>& scales, const DateTime& now, Player* player,
             IRewardDataContainer& rewards) {
  if (!HasCampaign(area)) return false;
  PlayerCampaignProgress& progress = *area.GetCampaign()->progress;
  progress.isComplete = false;
  progress.didCollectCampaignLevelReward = false;
  // Must come before InitWithDifficulty, which reads the map level from this same record.
  ++progress.mapLevel;
  area.progress->lastUpdateTime = ToTimestamp(now);
  InitWithDifficulty(area, scales);
  if (player) player->RandomAreasManager().CreateCampaignMap(*area.GetCampaign(), rewards);
  return true;
}

}  // namespace velmora::CampaignLevels
