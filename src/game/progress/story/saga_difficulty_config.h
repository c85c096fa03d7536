#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/math/color.h"
#include "core/ownership/ref.h"

namespace velmora {

class Archive;
struct PlayerReward;

// How one story difficulty changes a stage's cost, enemies and rewards.
struct SagaDifficultyEconomyConfig {
  struct RankConfig {
    int32_t newRank = 0;
    int32_t levelDelta = 0;

    void Fields(Archive& a);
  };

  struct AscendConfig {
    int32_t newAscendLevel = 0;

    void Fields(Archive& a);
  };

  struct RewardConversionConfig {
    Ref<PlayerReward> originalReward;
    Ref<PlayerReward> convertedReward;

    void Fields(Archive& a);
  };

  int32_t energyDelta = 0;
  int32_t goldScaleDelta = 0;
  int32_t xpScaleDelta = 0;
  int32_t orbScaleDelta = 0;
  std::vector<RankConfig> rankConfigs;      // By enemy rank minus one.
  std::vector<AscendConfig> ascendConfigs;  // By enemy ascension level.
  int32_t orbsPerRecruitedHero = 0;
  int32_t orbSackLevel = 0;
  int32_t sceneryStatusLevel = 0;
  std::vector<RewardConversionConfig> rewardConversionConfigs;

  void Fields(Archive& a);
};

// How one story difficulty looks on the episode map. Sprites are asset keys.
struct SagaDifficultyUIConfig {
  std::string displayName;
  Color buttonColor;
  std::string starSpriteEmpty;
  std::string starSpriteFull;
  std::string unlockedNormalStageSprite;
  std::string unlockedBossStageSprite;
  std::string gotoStageSprite;

  void Fields(Archive& a);
};

}  // namespace velmora
