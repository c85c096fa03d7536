/*
 * Builds the definition of one map level from an area's configuration. The configured level is
 * picked first and scaled if a difficulty is given, and the sizes, rewards, scales, enemies and
 * battle rules are then all taken from that result.
 */
#include "game/campaigns/map/campaign_data_generation.h"

#include "core/collections/list_functions.h"
#include "game/campaigns/records/campaign_data.h"
#include "game/data/consts/party_consts.h"
#include "game/maps/areas/random_area_data.h"

namespace velmora {

namespace CampaignDataGeneration {
namespace {

void SetScales(CampaignData& data, const CampaignMapLevel& level) {
  data.xpScales = level.xpScale;
  data.goldScales = level.goldScale;
  data.orbScales = level.orbsScale;
  data.diamondScales = level.diamondScale;
}

std::vector<EnemiesPerMapLevel> GetEnemiesByArea(const RandomAreaData& area, int32_t configuredLevel) {
  return Where(area.EnemiesConfig(), [=](const auto& enemy) { return enemy.mapLevelRange.InRange(configuredLevel); });
}

void SetEnemiesData(CampaignData& data, const RandomAreaData& area, const CampaignMapLevel& level) {
  // The index counts from 0 and the enemies' level ranges are asked from 1, so index 0 selects the
  // enemies whose range holds 1.
  data.enemiesData = EnemiesOf(level, GetEnemiesByArea(area, data.CircularMapIndex() + 1));
}

// Adds one required faction rule for each position listed under the number of heroes needed, all
// for the attacker's side. A campaign type that stands for no faction gets no rules.
void SetBattleRules(CampaignData& data, const RandomAreaData& area, const CampaignMapLevel& level) {
  const std::optional<CharacterFaction> faction = ToFaction(area.campaignType);
  if (!faction) return;
  for (const int32_t position :
       GameConsts::PartyManagement::PREFERRED_ASSIGNMENTS_BY_HERO_COUNT.at(level.neededFactionHeroes)) {
    data.battleRules.push_back({.faction = *faction,
                                .type = BattleRuleType::Faction,
                                .position = position,
                                .playerOptions = PlayerOptions::Attacker,
                                .isRequirement = true,
                                .allowMissingPosition = true});
  }
}

}  // namespace

Ref<CampaignData> GenerateSingleCampaignLevel(const RandomAreaData& area, int32_t mapLevel,
                                              const CampaignDifficultyScales* difficultyScale) {
  const auto data = MakeRef<CampaignData>();
  // The map level and the data set size are filled in before CircularMapIndex is called, since it
  // takes no arguments and has only the record to work from.
  data->mapLevel = mapLevel;
  data->name = area.areaName;
  data->dataSetSize = Count(area.CampaignMapLevels());

  CampaignMapLevel level = area.CampaignMapLevels().at(data->CircularMapIndex());
  // The level is a local copy, so scaling it leaves the area's configuration as it was for the
  // next call.
  if (difficultyScale) level = level.NewInstanceWithDifficulty(*difficultyScale);
  data->campaignMapWidth = level.width;
  data->campaignMapHeight = level.height;
  data->goalReward = level.goalTileReward;
  data->victoryCondition = CampaignVictoryConditionType::FindItem;
  data->tileRewardBundlesPerRange = area.tileRewardBundlePerRange;
  data->exploreRewardBundle = area.exploreRewardBundle;
  SetScales(*data, level);
  SetEnemiesData(*data, area, level);
  SetBattleRules(*data, area, level);
  return data;
}

}  // namespace CampaignDataGeneration

}  // namespace velmora
