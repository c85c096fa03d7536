/*
 * Splits one score change into a step for each tier it passes through. Gains walk the tiers
 * upwards and losses downwards, so the steps follow the order in which the score moves.
 */
#include "game/arena/dedovo/vam_score_change_view_model.h"

#include <algorithm>
#include <ostream>

#include "core/text/format.h"

namespace velmora {

std::string VamScoreChangeViewModel::TierScoreChange::ToString() const {
  return Format("TierScoreChange({0}, {1}, {2}, {3}, {4})", EnumName(tier), minScore, maxScore, startScore, endScore);
}

void PrintTo(const VamScoreChangeViewModel::TierScoreChange& change, std::ostream* out) { *out << change.ToString(); }

VamScoreChangeViewModel::VamScoreChangeViewModel(const std::vector<TierModel>& tiers, int32_t currentScore,
                                                 int32_t scoreDelta) {
  const bool isLoss = scoreDelta < 0;
  const int32_t highest = isLoss ? currentScore : currentScore + scoreDelta;
  const int32_t lowest = isLoss ? currentScore + scoreDelta : currentScore;
  int32_t remaining = scoreDelta;
  int32_t start = currentScore;
  const auto count = static_cast<int32_t>(tiers.size());
  for (int32_t step = 0; step < count; ++step) {
    const int32_t i = isLoss ? count - 1 - step : step;
    const bool hasNext = i + 1 < count;
    const int32_t min = tiers[i].minScore;
    const int32_t max = hasNext ? tiers[i + 1].minScore : NO_UPPER_BOUND;
    // Skips tiers outside the span of the change. One that only touches it is kept: going from 100
    // to 110 also gives a step from 100 to 100 in the tier that ends at 100.
    if (highest < min || (hasNext && max < lowest)) continue;
    // With minimums 0, 100 and 200, a gain of 30 from 90 gives 90 to 100, then 100 to 120.
    const int32_t end = remaining < 0 ? std::max(start + remaining, min) : std::min(start + remaining, max);
    scoreChanges.push_back({tiers[i].type, min, max, start, end});
    remaining -= end - start;
    start = end;
  }
  for (const TierScoreChange& change : scoreChanges) scoreDeltaSum += change.ScoreDelta();
}

}  // namespace velmora
