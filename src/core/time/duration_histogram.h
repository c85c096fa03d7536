#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velmora {

// How long many things took, counted in steps of one length, so that an hour of them takes no more room than a
// minute. The last step holds all the longer ones.
class DurationHistogram {
 public:
  DurationHistogram(double stepSeconds, size_t steps);

  void Add(double seconds);
  int64_t Count() const { return count; }
  double TotalSeconds() const { return total; }
  double LongestSeconds() const { return longest; }
  // In seconds, the middle of its step: 0.5 the median, 0.99 the 99th percentile. 0 when there is none.
  double Percentile(double share) const;

 private:
  double step;
  std::vector<int64_t> counts;
  int64_t count = 0;
  double total = 0;
  double longest = 0;
};

}  // namespace velmora
