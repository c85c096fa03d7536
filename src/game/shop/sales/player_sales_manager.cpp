/*
 * Keeps the campaigns in the player's save and, beside them, an index from item id and type to the
 * sale chosen for it. LoadLiveSales swaps in a fetched list, carries over local progress, rebuilds
 * the index and then tells listeners and the inbox. Lookups test the clock when they are asked, so
 * a sale starts or ends without a rebuild. The list and the index share the same sale records, so
 * a use counted through one shows in the other.
 */
#include "game/shop/sales/player_sales_manager.h"

#include <algorithm>
#include <array>

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/random/random_picks.h"
#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "game/player/player.h"
#include "game/save/player_save_data.h"

namespace velmora {

namespace {

constexpr std::array ANNOUNCEMENTS = {
    "My lord, rumor has it that the merchant is planning a {0} sale starting at {1}.",
    "My lord, people in arms reach are whispering about a special {0} sale starting at {1}.",
    "My lord, have you heard? There's a {0} sale starting at {1}."};

// The backend knows neither what the player has bought nor what the player has been told.
void CarryOver(const LiveSaleData& saved, LiveSaleData& fetched) {
  // Once set, the flag stays set whatever the fetched copy says.
  fetched.didSendLocalMessage |= saved.didSendLocalMessage;
  for (const Ref<SaleData>& item : fetched.sales) {
    const auto isSame = [&](const Ref<SaleData>& old) {
      return old->itemId == item->itemId && old->type == item->type;
    };
    if (const Ref<SaleData> old = Find(saved.sales, isSame)) item->used = old->used;
  }
}

}  // namespace

PlayerSalesManager::PlayerSalesManager(Player& localPlayer) : localPlayer(&localPlayer) { IndexItems(Sales()); }

PlayerSalesManager::LiveSales PlayerSalesManager::Sales() const {
  return localPlayer->SavedData() ? localPlayer->SavedData()->salesData : LiveSales();
}

Ref<LiveSaleData> PlayerSalesManager::ActiveSale() const {
  return Find(Sales(), [](const Ref<LiveSaleData>& campaign) { return campaign->IsActive(); });
}

Ref<SaleData> PlayerSalesManager::GetSaleData(const std::string& itemId, PurchaseableItemTypes type) const {
  auto found = itemToSale.find({itemId, type});
  // The second key is tried only when the exact id has no entry; the relevance test then applies
  // to whichever entry was found.
  if (found == itemToSale.end()) found = itemToSale.find({"", type});
  return found != itemToSale.end() && IsItemToSaleRelevant(found->second) ? found->second.sale : nullptr;
}

void PlayerSalesManager::LoadLiveSales(LiveSales sales) {
  if (!localPlayer->SavedData()) {
    VortisanLogger::LogWarning("Tried setting sales data when local player wasn't set");
    return;
  }
  // The save takes the same Refs, so what CarryOver writes below reaches the save too.
  const LiveSales saved = std::exchange(localPlayer->SavedData()->salesData, sales);
  for (const Ref<LiveSaleData>& campaign : sales) {
    const auto old = Find(saved, [&](const Ref<LiveSaleData>& other) { return other->id == campaign->id; });
    if (old && old != campaign) CarryOver(*old, *campaign);
  }
  // Done even when the lists prove equal, because the save now holds the new records and the index
  // must point to those.
  IndexItems(sales);
  // Compared after CarryOver, so local use counts alone are no change.
  if (std::ranges::equal(saved, sales, [](const auto& a, const auto& b) { return *a == *b; })) return;

  onSalesUpdated();
  for (const Ref<LiveSaleData>& campaign : sales) AnnounceIfDue(*campaign);
}

void PlayerSalesManager::SalePurchased(SaleData& sale) {
  ++sale.used;
  onSalesUpdated();
}

bool PlayerSalesManager::IsItemToSaleRelevant(const ItemSale& entry) {
  return IsInPast(entry.startTime) && IsInFuture(entry.endTime) && entry.sale->IsAvailable();
}

void PlayerSalesManager::IndexItems(const LiveSales& sales) {
  itemToSale.clear();
  for (const Ref<LiveSaleData>& campaign : sales) {
    for (const Ref<SaleData>& item : campaign->sales) {
      const ItemSale offered{item, campaign->startTime, campaign->endTime};
      ItemSale& held = itemToSale[{item->itemId, item->itemType}];
      // A new key starts with a null sale, so that is tested first. After that, a priority of 5
      // displaces 3, and a running sale displaces one that is not running, whatever their
      // priorities. On a tie the earlier one stays.
      if (!held.sale || item->priority > held.sale->priority ||
          (IsItemToSaleRelevant(offered) && !IsItemToSaleRelevant(held)))
        held = offered;
    }
  }
}

void PlayerSalesManager::AnnounceIfDue(LiveSaleData& campaign) {
  // With promotion at 1000 and start at 2000, a load at 1500 announces and one at 2500 does not.
  if (campaign.didSendLocalMessage || !IsInPast(campaign.promotionTime) || !IsInFuture(campaign.startTime)) return;
  const std::string start = LocalTimeFromTimestamp(campaign.startTime).ToString();
  localPlayer->AddMessageToPlayer(campaign.id, Format("{0} Sale", campaign.title),
                                  Format(RandomElement(ANNOUNCEMENTS), campaign.title, start));
  campaign.didSendLocalMessage = true;
}

}  // namespace velmora
