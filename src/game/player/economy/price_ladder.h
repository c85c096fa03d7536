#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace velmora {

// The price after so many purchases. The last price holds for ever; a ladder with no prices throws.
inline int32_t PriceAfter(const std::vector<int32_t>& prices, int32_t purchases) {
  return prices.at(std::min<size_t>(std::max(purchases, 0), prices.size() - 1));
}

}  // namespace velmora
