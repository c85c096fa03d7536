/*
 * Picks the item of a live sale that counts now, works out its added value, and compares and
 * archives sales. The first item in list order that is not used up decides both the sale's type
 * and whether it is active.
 */
#include "game/shop/live_sale_data.h"

#include "core/collections/ref_lists.h"
#include "core/json/archive.h"
#include "core/time/timestamps.h"

namespace velmora {

int32_t SaleData::DefaultSaleAmount(SaleType saleType) {
  switch (saleType) {
    case SaleType::DiamondsSale:
      return DEFAULT_SALE_AMOUNT_DIAMONDS;
    case SaleType::DoubleOrbs:
      return DEFAULT_SALE_AMOUNT_ORBS;
    case SaleType::BrewSale:
      return DEFAULT_SALE_AMOUNT_BREW;
    default:
      return 0;
  }
}

// A stored amount counts from 1 to 500. A DiamondsSale with 0 or 501 gives 50 instead, while
// DoubleChests has no default and gives 0.
int32_t SaleData::SaleAmount() const {
  return saleAmount >= 1 && saleAmount <= MAX_SALE_AMOUNT ? saleAmount : DefaultSaleAmount(type);
}

void SaleData::Fields(Archive& a) {
  a("itemId", itemId);
  a("itemType", itemType);
  a("type", type);
  a("limit", limit);
  a("used", used);
  a("priority", priority);
  a("saleAmount", saleAmount);
}

Ref<SaleData> LiveSaleData::AvailableSale() const {
  return FindRef(sales, [](const SaleData& sale) { return sale.IsAvailable(); });
}

SaleType LiveSaleData::GetSaleType() const {
  const Ref<SaleData> sale = AvailableSale();
  return sale ? sale->type : SaleType::None;
}

bool LiveSaleData::IsActive() const { return IsInPast(startTime) && IsInFuture(endTime) && AvailableSale(); }

// Items are compared by value, their used count included, so a sale differs from an earlier copy
// once one more is used.
bool LiveSaleData::operator==(const LiveSaleData& other) const {
  return id == other.id && title == other.title && color == other.color && startTime == other.startTime &&
         endTime == other.endTime && HaveEqualValues(sales, other.sales);
}

void LiveSaleData::Fields(Archive& a) {
  a("id", id);
  a("title", title);
  a("color", color);
  a("promotionTime", promotionTime);
  a("didSendLocalMessage", didSendLocalMessage);
  a("startTime", startTime);
  a("endTime", endTime);
  a("sales", sales);
}

}  // namespace velmora
