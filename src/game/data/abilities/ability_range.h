#pragma once

#include <cstdint>
#include <string>

namespace velmora {

class Archive;

// The distances, counted from 0 for an adjacent hex, at which an ability can be aimed.
struct AbilityRange {
  static const AbilityRange MaxRange;

  int32_t min = 0;
  int32_t max = 0;
  bool ignoreBlocks = false;

  bool operator==(const AbilityRange&) const = default;
  void Fields(Archive& a);
};

inline constexpr AbilityRange AbilityRange::MaxRange = {0, 63, false};

// The smallest range that covers both. It respects blocks.
AbilityRange operator+(const AbilityRange& a, const AbilityRange& b);

}  // namespace velmora
