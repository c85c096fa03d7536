#pragma once

#include <cstdint>

namespace velmora {

// A seedable generator (SplitMix64): one seed gives one sequence, on every machine. Not for secrets.
class Random {
 public:
  // With an unpredictable seed.
  Random();
  explicit Random(int64_t seed) : state(static_cast<uint64_t>(seed)) {}
  virtual ~Random() = default;

  // Not negative.
  int32_t Next() { return Below(INT32_MAX); }
  // From 0 to below `bound`; 0 for a bound of 0. Throws for a negative one.
  int32_t Next(int32_t bound) { return Next(0, bound); }
  // From `low` to below `high`; `low` when they are equal.
  int32_t Next(int32_t low, int32_t high);
  // From 0 to below 1.
  double NextDouble() { return static_cast<double>(Below(INT32_MAX)) / INT32_MAX; }
  float Range(float min, float max) { return min + (max - min) * static_cast<float>(NextDouble()); }

 protected:
  // Every draw is one call of this, which a test can script.
  virtual uint32_t Below(uint32_t bound);

 private:
  uint64_t state;
};

}  // namespace velmora
