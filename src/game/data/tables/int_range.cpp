#include "game/data/tables/int_range.h"

#include <algorithm>

#include "core/json/archive.h"
#include "core/random/game_random.h"

namespace velmora {

int32_t IntRange::Random() const { return GameRandom::GetRandom().Next(min, max); }

bool IntRange::IsRangeCovered(const std::vector<IntRange>& ranges, const IntRange& minMaxRange) {
  for (int32_t next = minMaxRange.min; next < minMaxRange.max;) {
    const auto covering =
        std::ranges::find_if(ranges, [&](const IntRange& range) { return range.min <= next && next < range.max; });
    if (covering == ranges.end()) return false;
    next = covering->max;
  }
  return true;
}

void IntRange::Fields(Archive& a) {
  a("m_Min", min);
  a("m_Max", max);
}

}  // namespace velmora
