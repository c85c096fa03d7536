/*
 * Binds an inventory stack's type, item id and amount to their saved keys.
 */
#include "game/save/collection/player_consumable_item.h"

#include "core/json/archive.h"

namespace velmora {

void PlayerConsumableItem::Fields(Archive& a) {
  a("type", type);
  a("itemID", itemID);
  a("itemAmount", itemAmount);
}

}  // namespace velmora
