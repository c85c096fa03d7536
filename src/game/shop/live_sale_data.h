#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/data/enums/purchaseable_item_types.h"

namespace velmora {

class Archive;

VELMORA_ENUM(SaleType, None = 0, DiamondsSale = 1, DoubleChests = 2, DoubleOrbs = 3, StarterSale = 4, BrewSale = 5);

// One discounted item of a sale.
struct SaleData {
  static constexpr int32_t MAX_SALE_AMOUNT = 500;
  static constexpr int32_t DEFAULT_SALE_AMOUNT_DIAMONDS = 50;
  static constexpr int32_t DEFAULT_SALE_AMOUNT_ORBS = 100;
  static constexpr int32_t DEFAULT_SALE_AMOUNT_BREW = 33;

  // Empty covers every item of the type.
  std::string itemId;
  PurchaseableItemTypes itemType{};
  SaleType type = SaleType::None;
  int32_t limit = 0;
  int32_t used = 0;
  int32_t priority = 0;
  int32_t saleAmount = 0;

  static int32_t DefaultSaleAmount(SaleType saleType);

  bool IsAvailable() const { return used < limit; }
  // The added value in percent; the type's default when the stored one is out of range.
  int32_t SaleAmount() const;

  bool operator==(const SaleData&) const = default;
  void Fields(Archive& a);
};

// A timed sale that the backend has published.
struct LiveSaleData {
  std::string id;
  std::string title;
  std::string color;
  // From when the inbox announces it.
  int64_t promotionTime = 0;
  bool didSendLocalMessage = false;
  int64_t startTime = 0;
  int64_t endTime = 0;
  std::vector<Ref<SaleData>> sales;

  // The first item that is not used up, or empty.
  Ref<SaleData> AvailableSale() const;
  SaleType GetSaleType() const;
  bool IsActive() const;

  // The announcement takes no part.
  bool operator==(const LiveSaleData& other) const;
  void Fields(Archive& a);
};

}  // namespace velmora
