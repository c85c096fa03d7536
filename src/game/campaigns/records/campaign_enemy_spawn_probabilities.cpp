/*
 * Orders enemy strengths by folding rank and level into one score, and tests whether a wanted
 * score lies in a range.
 */
#include "game/campaigns/records/campaign_enemy_spawn_probabilities.h"

#include "core/json/archive.h"

namespace velmora {

float CampaignDescriptor::JoinRankLevelScore(int32_t rank, int32_t level) {
  // Rank 3 with level 250 gives 3.025. Levels must stay below the denominator, or they would spill
  // into the next rank.
  return static_cast<float>(rank) + static_cast<float>(level) / RANK_LEVEL_SUM_DENOMINATOR;
}

void CampaignDescriptor::Fields(Archive& a) {
  a("rank", rank);
  a("level", level);
}

bool CampaignEnemySpawnProbabilities::IsEligible(float desiredRankLevelScore) const {
  return startRange.JoinedRankAndLevelScore() <= desiredRankLevelScore &&
         desiredRankLevelScore <= endRange.JoinedRankAndLevelScore();
}

void CampaignEnemySpawnProbabilities::Fields(Archive& a) {
  a("startRange", startRange);
  a("endRange", endRange);
  a("campaignSpawnProbabilities", campaignSpawnProbabilities);
}

}  // namespace velmora
