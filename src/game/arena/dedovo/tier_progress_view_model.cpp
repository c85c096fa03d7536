/*
 * Finds the tier a score has reached and the one to aim for in a single pass.
 */
#include "game/arena/dedovo/tier_progress_view_model.h"

namespace velmora {

std::optional<TierProgressViewModel::PlayerTiers> TierProgressViewModel::GetPlayerTiers(
    const std::vector<TierModel>& tiers, int64_t playerScore) {
  if (tiers.empty()) return std::nullopt;
  const TierModel* current = &tiers.front();
  const TierModel* next = &tiers.front();
  for (const TierModel& tier : tiers) {
    // With minimums 0, 100 and 200, a score of 150 stops at 200 with `current` at 100; a score of
    // 250 runs to the end and both are 200.
    next = &tier;
    if (playerScore < tier.minScore) break;
    current = &tier;
  }
  return PlayerTiers{*current, *next};
}

}  // namespace velmora
