/*
 * Gives archive keys to the two settings of a story difficulty: its effect on a stage's economy
 * and its look on the map. The economy record nests lists of rank, ascension and reward conversion
 * entries, each entry type with its own Fields.
 */
#include "game/progress/story/saga_difficulty_config.h"

#include "core/json/archive.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

void SagaDifficultyEconomyConfig::RankConfig::Fields(Archive& a) {
  a("newRank", newRank);
  a("levelDelta", levelDelta);
}

void SagaDifficultyEconomyConfig::AscendConfig::Fields(Archive& a) { a("newAscendLevel", newAscendLevel); }

void SagaDifficultyEconomyConfig::RewardConversionConfig::Fields(Archive& a) {
  a("originalReward", originalReward);
  a("convertedReward", convertedReward);
}

void SagaDifficultyEconomyConfig::Fields(Archive& a) {
  a("energyDelta", energyDelta);
  a("goldScaleDelta", goldScaleDelta);
  a("xpScaleDelta", xpScaleDelta);
  a("orbScaleDelta", orbScaleDelta);
  // This list and the next are addressed by position, so their order must survive the archive:
  // enemy rank 1 belongs to entry 0 here, while ascension level 0 belongs to entry 0 there.
  a("rankConfigs", rankConfigs);
  a("ascendConfigs", ascendConfigs);
  a("orbsPerRecruitedHero", orbsPerRecruitedHero);
  a("orbSackLevel", orbSackLevel);
  a("sceneryStatusLevel", sceneryStatusLevel);
  a("rewardConversionConfigs", rewardConversionConfigs);
}

void SagaDifficultyUIConfig::Fields(Archive& a) {
  a("displayName", displayName);
  a("buttonColor", buttonColor);
  a("starSpriteEmpty", starSpriteEmpty);
  a("starSpriteFull", starSpriteFull);
  a("unlockedNormalStageSprite", unlockedNormalStageSprite);
  a("unlockedBossStageSprite", unlockedBossStageSprite);
  a("gotoStageSprite", gotoStageSprite);
}

}  // namespace velmora
