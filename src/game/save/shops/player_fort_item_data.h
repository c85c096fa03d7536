#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/economy/i_purchaseable.h"

namespace velmora {

class Archive;

// A slot of the forge or the treasury: an item whose price climbs with each purchase.
class PlayerFortItemData : public IPurchasableConsumableItem, public IConsumableCurrency {
 public:
  struct Cost {
    PurchaseCurrency currency{};
    int32_t amount = 0;
    // The item that pays, when the currency is ConsumableItem.
    PurchaseableItemTypes purchasableType{};
    int32_t consumableItemId = 0;

    void Fields(Archive& a);
  };

  PlayerFortItemData() = default;
  // The last of the costs, of which there must be one, holds for every further purchase.
  PlayerFortItemData(int32_t itemId, PurchaseableItemTypes purchasableType, std::vector<Cost> costPerPurchase,
                     int32_t maxPurchases, ChestFaction chestFaction = ChestFaction::All);

  ChestFaction GetChestFaction() const { return chestFaction; }
  void SetChestFaction(ChestFaction faction) { chestFaction = faction; }
  int32_t TimesPurchased() const { return timesPurchased; }

  const Cost& GetCost() const;
  bool IsFree() const { return GetCost().amount == 0; }
  bool CanPurchase() const { return timesPurchased < maxPurchases; }
  // Taking a free item a second time needs an advert.
  bool CanPurchase(bool isAdReady) const { return CanPurchase() && (!IsFree() || timesPurchased == 0 || isAdReady); }
  void OnItemPurchased() { ++timesPurchased; }

  // Empty when the catalogue no longer has the item.
  Ref<ConsumableItemData> PurchasedConsumableItem() const;

  PurchaseCurrency Currency() const override { return GetCost().currency; }
  int32_t Price() const override { return GetCost().amount; }
  std::string PriceString() const override;
  PurchaseableItemTypes PurchasableType() const override { return GetCost().purchasableType; }
  int32_t ConsumableItemId() const override { return GetCost().consumableItemId; }

  const ConsumableItemData& ConsumableItem() const override;
  std::string PurchaseId() const override;
  std::string PurchaseDisplayName() const override;
  std::string PurchaseAnalyticsName() const override;
  int32_t AddedValue() const override;
  int32_t OriginalValue() const override;
  int32_t ItemValue() const override;
  PurchaseableItemTypes ItemType() const override;
  Ref<SaleData> Sale() const override;

  void Fields(Archive& a);

 private:
  int32_t itemId = 0;
  PurchaseableItemTypes purchasableType{};
  std::vector<Cost> costPerPurchase;
  int32_t maxPurchases = 0;
  int32_t timesPurchased = 0;
  ChestFaction chestFaction = ChestFaction::All;
  mutable Ref<ConsumableItemData> purchasedConsumableItem;
};

}  // namespace velmora
