#pragma once

#include <cstdint>

namespace velmora {

struct ConsumableItemData;

// The item's cost in gold less its own discount, rounded up.
int32_t DiscountedPrice(const ConsumableItemData& item);

}  // namespace velmora
