#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class PlayerFortItemData;

// The anvils that the forge stocks.
namespace ForgeConfiguration {

inline constexpr int32_t RARE_ANVIL_ID = 600;
inline constexpr int32_t EPIC_ANVIL_ID = 601;
inline constexpr int32_t LEGENDARY_ANVIL_ID = 602;

std::vector<Ref<PlayerFortItemData>> REGULAR_ITEMS();
std::vector<Ref<PlayerFortItemData>> SPECIAL_ITEMS();

}  // namespace ForgeConfiguration

}  // namespace velmora
