#pragma once

#include <array>
#include <cstdint>

#include "game/data/enums/saga_difficulty.h"

namespace velmora {

inline constexpr std::array SAGA_DIFFICULTY_ORDER{SagaDifficulty::Normal, SagaDifficulty::Hard, SagaDifficulty::Brutal,
                                                  SagaDifficulty::Nightmare};

// The index at which a live event lists its rate for this difficulty.
constexpr int32_t ToEventExchangeRateIndex(SagaDifficulty difficulty) { return static_cast<int32_t>(difficulty); }

}  // namespace velmora
