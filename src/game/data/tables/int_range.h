#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class Archive;

struct IntRange {
  int32_t min = 0;
  int32_t max = 0;

  // A value from `min` up to, but not including, `max`.
  int32_t Random() const;
  // These two count both ends as inside.
  bool InRange(int32_t value) const { return min <= value && value <= max; }
  bool IsRangeCovered(const IntRange& range) const { return InRange(range.min) && InRange(range.max); }
  float Average() const { return static_cast<float>(min + max) * 0.5f; }

  bool operator==(const IntRange&) const = default;
  void Fields(Archive& a);
};

}  // namespace velmora
