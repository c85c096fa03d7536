#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/battle/effects/battle_rule.h"
#include "game/campaigns/records/enemies_data.h"
#include "game/campaigns/records/reward_from_stage.h"
#include "game/rewards/stages/reward_scale.h"

namespace velmora {

class Archive;
struct PlayerReward;
struct RandomAreaSpecialLevel;

VELMORA_ENUM(CampaignVictoryConditionType, FindHero = 0, Rescue = 1, ClearVillages = 2, ArtifactsHunt = 3, ClearAll = 4,
             FindItem = 5);

// One map level of a campaign.
struct CampaignData {
  using CampaignVictoryConditionType = velmora::CampaignVictoryConditionType;

  int32_t mapLevel = 1;
  std::string name;
  int32_t campaignMapWidth = 0;
  int32_t campaignMapHeight = 0;
  Ref<PlayerReward> goalReward;
  // In ascending order of stage level.
  std::vector<RewardFromStage> tileRewardBundlesPerRange;
  std::string exploreRewardBundle;
  float xpScales = 0;
  float goldScales = 0;
  float orbScales = 0;
  float diamondScales = 0;
  EnemiesData enemiesData;
  std::vector<Ref<RandomAreaSpecialLevel>> specialLevels;
  std::vector<BattleRule> battleRules;
  Ref<RandomAreaSpecialLevel> goalSpecialLevel;
  std::vector<std::string> recruitThingsToSay;
  // How many map levels the configuration defines.
  int32_t dataSetSize = 0;
  CampaignVictoryConditionType victoryCondition = CampaignVictoryConditionType::FindHero;
  // Guild campaigns only: the level at which stages reach their full size, and their smallest size.
  int32_t explicitMaxLevel = 0;
  int32_t explicitMinSize = 0;

  // Which configured level serves `mapLevel`. Past the end, the last ten repeat.
  static int32_t GetCircularMapIndex(int32_t mapLevel, int32_t dataSetSize);
  int32_t CircularMapIndex() const { return GetCircularMapIndex(mapLevel, dataSetSize); }

  Ref<RandomAreaSpecialLevel> SpecialLevel(int32_t levelId, int32_t atMapLevel) const;
  std::vector<RewardScale> RewardScales() const;
  // The label of a reward bundle. A level that has none is reported and gives the empty text.
  std::string GetTileRewardByStage(int32_t stageLevel) const;

  void Fields(Archive& a);
};

}  // namespace velmora
