/*
 * Derives a harder copy of a campaign level from a difficulty's additions, finds the difficulty
 * for a scale index, and binds these records to their archive keys. The additions have the same
 * type as the level itself, so each added field is matched with its namesake.
 */
#include "game/campaigns/records/campaign_map_level.h"

#include <algorithm>

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/consts/battle_consts.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

CampaignMapLevel CampaignMapLevel::NewInstanceWithDifficulty(const CampaignDifficultyScales& scales) const {
  const CampaignMapLevel& additions = scales.mapDifficultyAdditions;
  // The sums go into a copy, so the configured level can be used again for another difficulty.
  CampaignMapLevel level = DeepCopy(*this);
  using Level = CampaignMapLevel;
  // Whole numbers and floats need separate loops, because a braced list of member pointers must
  // have one type. A new numeric field has to be listed here to be scaled: enemy rank 3 with an
  // addition of 2 gives 5.
  for (auto field : {&Level::height, &Level::width, &Level::enemyRank, &Level::enemyAscensionLevel,
                     &Level::baseEnemyLevel, &Level::baseEnemyAmount, &Level::minPartySize, &Level::maxPartySize}) {
    level.*field += additions.*field;
  }
  for (auto field : {&Level::enemyLevelPerStageLevel, &Level::enemiesPerStageLevel, &Level::goldScale, &Level::xpScale,
                     &Level::orbsScale, &Level::diamondScale}) {
    level.*field += additions.*field;
  }
  // The level's own requirement is dropped, even when the addition is 0, and the new one cannot
  // exceed the party's size.
  level.neededFactionHeroes = std::min(additions.neededFactionHeroes, GameConsts::Battle::General::PLAYER_PARTY_SIZE);
  return level;
}

SagaDifficulty CampaignDifficultyScalesObject::GetSagaDifficultyForCampaignDifficultyScaleIndex(int32_t index) const {
  // The index is a position in the list, not a difficulty value. An empty list therefore gives
  // Normal for every index.
  if (index >= 0 && index < std::ssize(difficultyScales)) return difficultyScales[index].sagaDifficulty;
  VortisanLogger::LogReportedError(Format(
      "GetSagaDifficultyForCampaignDifficultyScaleIndex: {0} does not contain an item for index {1}. Defaulting to {2}",
      "DifficultyScales", index, ToString(SagaDifficulty::Normal)));
  return SagaDifficulty::Normal;
}

void CampaignMapLevel::Fields(Archive& a) {
  a("height", height);
  a("width", width);
  a("enemyRank", enemyRank);
  a("enemyAscensionLevel", enemyAscensionLevel);
  a("baseEnemyLevel", baseEnemyLevel);
  a("enemyLevelPerStageLevel", enemyLevelPerStageLevel);
  a("enemiesPerStageLevel", enemiesPerStageLevel);
  a("baseEnemyAmount", baseEnemyAmount);
  a("minPartySize", minPartySize);
  a("maxPartySize", maxPartySize);
  a("neededFactionHeroes", neededFactionHeroes);
  a("goldScale", goldScale);
  a("xpScale", xpScale);
  a("orbsScale", orbsScale);
  a("diamondScale", diamondScale);
  a("goalTileReward", goalTileReward);
}

void CampaignMapLevelsCollection::Fields(Archive& a) { a("campaignMapLevels", campaignMapLevels); }

void CampaignDifficultyScales::Fields(Archive& a) {
  a("name", name);
  // This key starts with a capital letter, unlike its neighbours, so it does not simply repeat the
  // member's name.
  a("MapDifficultyAdditions", mapDifficultyAdditions);
  a("sagaDifficulty", sagaDifficulty);
}

}  // namespace velmora
