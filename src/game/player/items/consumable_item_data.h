#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/player/economy/i_purchaseable.h"

namespace velmora {

class Archive;
class Player;
enum class ObjectRarity : int32_t;

// The catalogue record of one kind of item. Items are identified by type and id together.
struct ConsumableItemData : IPurchasableConsumableItem {
  std::string itemName;
  int32_t itemID = 0;
  std::string shortName;
  std::string description;
  int32_t value = 0;  // what one unit is worth: experience, gold, keys, minutes of protection ...
  int32_t discount = 0;
  ObjectRarity rarity{};
  PurchaseableItemTypes type{};
  bool inventoryItem = false;  // a purchase goes into the inventory
  bool gift = false;
  bool hideInShop = false;
  bool isPickable = false;
  bool limitToMaxValue = false;

  virtual std::string DisplayDescription() const { return description; }
  std::string PurchaseId() const override;
  std::string PurchaseDisplayName() const override { return itemName; }
  std::string PurchaseAnalyticsName() const override { return PurchaseDisplayName(); }
  PurchaseCurrency Currency() const override;
  int32_t Price() const override;
  std::string PriceString() const override;
  int32_t AddedValue() const override;
  int32_t OriginalValue() const override { return value; }
  int32_t ItemValue() const override;
  PurchaseableItemTypes ItemType() const override { return type; }
  Ref<SaleData> Sale() const override;
  const ConsumableItemData& ConsumableItem() const override { return *this; }

  int32_t Index() const { return static_cast<int32_t>(rarity); }
  std::string ItemEffect() const;
  virtual std::string ToString() const { return itemName; }
  bool operator==(const ConsumableItemData& other) const {
    return itemID == other.itemID && type == other.type && value == other.value && rarity == other.rarity;
  }

  // Takes the price of `item`, and delivers it when asked. False, with nothing changed, when the player cannot pay.
  bool PurchaseItem(Player& player, const IPurchasableConsumableItem& item, int32_t amount, bool addToInventory) const;
  // Undoes a purchase of the local player.
  bool RefundItem(int32_t amount) const;

  void Fields(Archive& a);
};

struct ConsumableItems {
  std::vector<Ref<ConsumableItemData>> consumableItems;
};

}  // namespace velmora
