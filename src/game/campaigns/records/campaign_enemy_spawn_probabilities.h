#pragma once

#include <cstdint>
#include <vector>

#include "game/maps/spawning/enemy_spawn_probabilities.h"

namespace velmora {

// A strength of enemies, as one number in which the level is a fraction of a rank.
struct CampaignDescriptor {
  static constexpr int32_t RANK_LEVEL_SUM_DENOMINATOR = 10000;

  int32_t rank = 0;
  int32_t level = 0;

  static float JoinRankLevelScore(int32_t rank, int32_t level);
  float JoinedRankAndLevelScore() const { return JoinRankLevelScore(rank, level); }

  void Fields(Archive& a);
};

// The heroes that a campaign's enemies are drawn from over a range of strengths, as a guild campaign's level
// carries them. The game draws its foes from the level's own enemies.
struct CampaignEnemySpawnProbabilities {
  CampaignDescriptor startRange;
  CampaignDescriptor endRange;
  std::vector<SingleEnemyProbability> campaignSpawnProbabilities;

  // Both ends of the range are included.
  bool IsEligible(float desiredRankLevelScore) const;

  void Fields(Archive& a);
};

}  // namespace velmora
