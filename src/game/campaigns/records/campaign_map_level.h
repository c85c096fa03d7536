#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/saga_difficulty.h"

namespace velmora {

class Archive;
struct CampaignDifficultyScales;
struct PlayerReward;

// The settings from which one level of a campaign is generated.
struct CampaignMapLevel {
  int32_t height = 0;
  int32_t width = 0;
  int32_t enemyRank = 0;
  int32_t enemyAscensionLevel = 0;
  int32_t baseEnemyLevel = 0;
  float enemyLevelPerStageLevel = 0;
  float enemiesPerStageLevel = 0;
  int32_t baseEnemyAmount = 0;
  int32_t minPartySize = 0;
  int32_t maxPartySize = 0;
  int32_t neededFactionHeroes = 0;  // of the campaign's faction, in the player's party
  float goldScale = 0;
  float xpScale = 0;
  float orbsScale = 0;
  float diamondScale = 0;
  Ref<PlayerReward> goalTileReward;

  // A copy with the scales' additions added. The faction requirement is replaced instead.
  CampaignMapLevel NewInstanceWithDifficulty(const CampaignDifficultyScales& scales) const;

  void Fields(Archive& a);
};

struct CampaignMapLevelsCollection {
  std::vector<CampaignMapLevel> campaignMapLevels;

  void Fields(Archive& a);
};

struct CampaignDifficultyScales {
  std::string name;
  CampaignMapLevel mapDifficultyAdditions;
  SagaDifficulty sagaDifficulty = SagaDifficulty::Normal;

  void Fields(Archive& a);
};

struct CampaignDifficultyScalesObject {
  std::vector<CampaignDifficultyScales> difficultyScales;

  const std::vector<CampaignDifficultyScales>& DifficultyScales() const { return difficultyScales; }
  // An index that has no scale is reported and counts as Normal.
  SagaDifficulty GetSagaDifficultyForCampaignDifficultyScaleIndex(int32_t index) const;
};

}  // namespace velmora
