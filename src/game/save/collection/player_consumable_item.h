#pragma once

#include <cstdint>

#include "game/data/enums/purchaseable_item_types.h"

namespace velmora {

class Archive;

// A stack of one item in the inventory.
struct PlayerConsumableItem {
  PurchaseableItemTypes type{};
  int32_t itemID = 0;
  int32_t itemAmount = 0;
  // Never runs out. Neither saved nor compared.
  bool isEndless = false;

  PlayerConsumableItem() = default;
  PlayerConsumableItem(PurchaseableItemTypes type, int32_t itemID, int32_t amount, bool isEndless = false)
      : type(type), itemID(itemID), itemAmount(amount), isEndless(isEndless) {}

  bool operator==(const PlayerConsumableItem& other) const {
    return type == other.type && itemID == other.itemID && itemAmount == other.itemAmount;
  }

  void Fields(Archive& a);
};

}  // namespace velmora
