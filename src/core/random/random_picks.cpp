/*
 * Chooses list positions for the pick templates, evenly or by weight, with the main generator of
 * `GameRandom`.
 */
#include "core/random/random_picks.h"

#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"

namespace velmora::detail {

int32_t PickIndex(int32_t count, int32_t fromFirst) {
  if (count > 0) return GameRandom::GetRandom().Next(std::min(count, fromFirst));
  VortisanLogger::LogReportedError("Borked state: RandomElement for a list of size 0");
  return -1;
}

size_t PickWeightedIndex(const std::vector<int32_t>& weights) {
  if (weights.size() == 1) return 0;
  if (weights.empty()) VortisanLogger::LogReportedError("Borked state: RandomElementForWeights for a list of size 0");
  // A negative weight counts as 0, so it cannot cancel out the others.
  const auto counted = [](int32_t weight) { return std::max<int64_t>(weight, 0); };
  const int64_t total = Sum(weights, counted);
  if (total < 1) {
    VortisanLogger::LogError("Total weights are out of range, returning first item");
    return 0;
  }
  // Weights 2, 0 and 3 total 5: a roll of 2 falls to 0, stays there, then drops to -3, giving
  // index 2.
  int64_t roll = GameRandom::GetRandom().Next(SaturateToInt(total));
  size_t index = 0;
  while ((roll -= counted(weights.at(index))) >= 0) ++index;
  return index;
}

}  // namespace velmora::detail
