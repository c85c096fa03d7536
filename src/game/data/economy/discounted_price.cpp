/*
 * Takes an item's percentage discount off its gold cost.
 */
#include "game/data/economy/discounted_price.h"

#include "core/math/mathf.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"

namespace velmora {

int32_t DiscountedPrice(const ConsumableItemData& item) {
  // A discount of 15 on 99 gives 84.15, so 85.
  return CeilToInt(static_cast<float>(100 - item.discount) / 100 * static_cast<float>(GoldSystem::CostPerItem(item)));
}

}  // namespace velmora
