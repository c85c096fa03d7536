/*
 * Draws a random value from a range and names its two bounds for the archive.
 */
#include "game/data/tables/int_range.h"

#include <algorithm>

#include "core/json/archive.h"
#include "core/random/game_random.h"

namespace velmora {

int32_t IntRange::Random() const { return GameRandom::GetRandom().Next(min, max); }

void IntRange::Fields(Archive& a) {
  a("m_Min", min);
  a("m_Max", max);
}

}  // namespace velmora
