/*
 * Represents a stage's stars as combinable bits and counts them.
 */
#pragma once

#include <bit>
#include <cstdint>

#include "core/text/enum.h"

namespace velmora {

// The three stars of a stage; values combine.
VELMORA_ENUM(StarsFlags, None = 0, StageCompleted = 1, AllEnemiesDefeated = 2, AllHeroesSurvived = 4);

constexpr StarsFlags operator|(StarsFlags a, StarsFlags b) {
  return static_cast<StarsFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

constexpr StarsFlags operator&(StarsFlags a, StarsFlags b) {
  return static_cast<StarsFlags>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

inline constexpr StarsFlags ALL_STARS_FLAGS =
    StarsFlags::StageCompleted | StarsFlags::AllEnemiesDefeated | StarsFlags::AllHeroesSurvived;

// Masking first keeps bits outside the three stars out of the count: 5 gives 2, and 9 gives 1
// because 8 is dropped.
constexpr int32_t ToStarCount(StarsFlags flags) {
  return std::popcount(static_cast<uint32_t>(flags & ALL_STARS_FLAGS));
}

}  // namespace velmora
