/*
 * Counts durations in buckets of one width and reads percentiles back by walking the buckets from
 * the shortest; only the counts, the total and the longest value are kept.
 */
#include "core/time/duration_histogram.h"

#include <algorithm>
#include <cmath>

namespace velmora {

DurationHistogram::DurationHistogram(double stepSeconds, size_t steps) : step(stepSeconds), counts(steps) {}

void DurationHistogram::Add(double seconds) {
  seconds = std::max(0.0, seconds);
  // With 50 steps of 0.1 s, 0.25 s falls in index 2 and 9 s in index 49.
  ++counts[std::min(counts.size() - 1, static_cast<size_t>(seconds / step))];
  ++count;
  total += seconds;
  longest = std::max(longest, seconds);
}

double DurationHistogram::Percentile(double share) const {
  if (count == 0) return 0;
  // The one at that rank, counted from the shortest.
  const auto rank = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(share * static_cast<double>(count))));
  // With counts 3 and 1, a share of 0.5 gives rank 2, which the first step already covers.
  int64_t seen = 0;
  for (size_t index = 0; index < counts.size(); ++index) {
    seen += counts[index];
    if (seen >= rank) return (static_cast<double>(index) + 0.5) * step;
  }
  return static_cast<double>(counts.size()) * step;
}

}  // namespace velmora
