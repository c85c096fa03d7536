/*
 * Merges two aiming ranges and archives a range.
 */
#include "game/data/abilities/ability_range.h"

#include <algorithm>

#include "core/json/archive.h"

namespace velmora {

AbilityRange operator+(const AbilityRange& a, const AbilityRange& b) {
  // Leaving out the third value makes `ignoreBlocks` false. Gaps are filled: 0-1 plus 4-5 gives
  // 0-5.
  return {std::min(a.min, b.min), std::max(a.max, b.max)};
}

void AbilityRange::Fields(Archive& a) {
  a("min", min);
  a("max", max);
  a("ignoreBlocks", ignoreBlocks);
}

}  // namespace velmora
