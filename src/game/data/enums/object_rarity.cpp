/*
 * Implements rarity arithmetic on positions in OBJECT_RARITY_ORDER, since the stored values put
 * Common last.
 */
#include "game/data/enums/object_rarity.h"

#include <algorithm>

#include "game/data/enums/unhandled_value.h"

namespace velmora {

int32_t RarityIndex(ObjectRarity rarity) {
  const auto found = std::ranges::find(OBJECT_RARITY_ORDER, rarity);
  if (found == OBJECT_RARITY_ORDER.end()) ThrowUnhandledValue("rarity", rarity);
  return static_cast<int32_t>(found - OBJECT_RARITY_ORDER.begin());
}

ObjectRarity Add(ObjectRarity self, int32_t amount, ObjectRarity max) {
  // The sum is made in 64 bits so that a huge amount cannot overflow before the clamp. Rare plus 5
  // is 2 + 5 = 7, cut to 4, Legendary. A start above max is lowered to max, even with an amount of
  // 0.
  return OBJECT_RARITY_ORDER.at(std::clamp<int64_t>(int64_t{RarityIndex(self)} + amount, 0, RarityIndex(max)));
}

std::string DisplayName(ObjectRarity rarity) { return ToString(rarity); }

}  // namespace velmora
