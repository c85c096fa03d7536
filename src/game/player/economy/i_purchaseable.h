#pragma once

#include <cstdint>
#include <string>

#include "core/ownership/ref.h"
#include "game/player/economy/purchase_currency.h"

namespace velmora {

struct ConsumableItemData;
struct SaleData;
enum class PurchaseableItemTypes : int32_t;

// Anything that has a price.
class IPurchaseable {
 public:
  virtual ~IPurchaseable() = default;

  virtual std::string PurchaseId() const = 0;
  virtual std::string PurchaseDisplayName() const = 0;
  virtual PurchaseCurrency Currency() const = 0;
  virtual int32_t Price() const = 0;
  virtual std::string PriceString() const = 0;
  virtual std::string PurchaseAnalyticsName() const = 0;
};

// A shop item, which a sale may improve.
class IPurchaseableItem : public IPurchaseable {
 public:
  virtual int32_t AddedValue() const = 0;
  virtual int32_t OriginalValue() const = 0;
  virtual int32_t ItemValue() const = 0;
  virtual PurchaseableItemTypes ItemType() const = 0;
  virtual Ref<SaleData> Sale() const = 0;
};

// A shop item that delivers an item of the catalogue.
class IPurchasableConsumableItem : public IPurchaseableItem {
 public:
  virtual const ConsumableItemData& ConsumableItem() const = 0;
};

// Names the inventory item that pays for a purchase whose currency is ConsumableItem.
class IConsumableCurrency {
 public:
  virtual ~IConsumableCurrency() = default;

  virtual PurchaseableItemTypes PurchasableType() const = 0;
  virtual int32_t ConsumableItemId() const = 0;
};

}  // namespace velmora
