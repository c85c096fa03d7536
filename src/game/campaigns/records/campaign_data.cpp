/*
 * Answers lookups on one configured map level: which level repeats, which special level applies,
 * how rewards scale and which bundle a stage pays. The lookups change nothing, and Fields binds
 * the members to their archive keys.
 */
#include "game/campaigns/records/campaign_data.h"

#include <algorithm>

#include "core/collections/ref_lists.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "game/maps/areas/random_area_special_level.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

int32_t CampaignData::GetCircularMapIndex(int32_t mapLevel, int32_t dataSetSize) {
  constexpr int32_t REPEATING_LEVELS = 10;
  const int32_t index = std::max(0, mapLevel - 1);
  // An empty data set returns here too, which keeps the modulo below from dividing by zero.
  if (index < dataSetSize || dataSetSize < 1) return index;
  const int32_t repeating = std::min(REPEATING_LEVELS, dataSetSize);
  const int32_t firstRepeating = dataSetSize - repeating;
  // With 30 levels, the first repeating index is 20, so map level 45 has index 44 and gives 20 +
  // 24 % 10 = 24. With only 4 levels all of them repeat, and map level 6 gives 5 % 4 = 1.
  return firstRepeating + (index - firstRepeating) % repeating;
}

// The id alone is not enough: an entry whose rank range leaves out the map level is passed over.
Ref<RandomAreaSpecialLevel> CampaignData::SpecialLevel(int32_t levelId, int32_t atMapLevel) const {
  return FindRef(specialLevels,
                 [=](const auto& level) { return level.levelId == levelId && level.IsWithinRankRange(atMapLevel); });
}

std::vector<RewardScale> CampaignData::RewardScales() const {
  return {{RewardType::gold, goldScales},
          {RewardType::diamond, diamondScales},
          {RewardType::evoItem, orbScales},
          {RewardType::OrbSack, orbScales},
          {RewardType::xp, xpScales}};
}

std::string CampaignData::GetTileRewardByStage(int32_t stageLevel) const {
  std::string bundle;
  for (const RewardFromStage& range : tileRewardBundlesPerRange) {
    // The last range that starts at or below the stage wins, so the list must ascend. With ranges
    // from 1, 5 and 10, stage 7 takes the second.
    if (range.fromStageLevel > stageLevel) break;
    bundle = range.rewardBundle;
  }
  if (bundle.empty())
    VortisanLogger::LogReportedError("Current stage bundle for campaign " + name + " should not be null");
  return bundle;
}

void CampaignData::Fields(Archive& a) {
  a("mapLevel", mapLevel);
  a("name", name);
  a("campaignMapWidth", campaignMapWidth);
  a("campaignMapHeight", campaignMapHeight);
  a("goalReward", goalReward);
  a("tileRewardBundlesPerRange", tileRewardBundlesPerRange);
  a("exploreRewardBundle", exploreRewardBundle);
  a("xpScales", xpScales);
  a("goldScales", goldScales);
  a("orbScales", orbScales);
  a("diamondScales", diamondScales);
  a("enemiesData", enemiesData);
  a("specialLevels", specialLevels);
  a("battleRules", battleRules);
  a("goalSpecialLevel", goalSpecialLevel);
  a("recruitThingsToSay", recruitThingsToSay);
  a("dataSetSize", dataSetSize);
  a("victoryCondition", victoryCondition);
  a("explicitMaxLevel", explicitMaxLevel);
  a("explicitMinSize", explicitMinSize);
}

}  // namespace velmora
