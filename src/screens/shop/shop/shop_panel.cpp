/*
 * Fills one section of the shop from the full item list and keeps its special slot, grid cells,
 * title ribbon, sale countdown and first-purchase mark in step with it. Init stores the section's
 * kind and the handlers, and Refresh then picks the section's items and passes them on. The
 * special slot is settled before the grid, because the grid leaves out the item that the slot
 * took. Views bound as optional may be absent, so the code that uses them checks for them first.
 */
#include "screens/shop/shop/shop_panel.h"

#include <algorithm>

#include "core/time/timestamps.h"
#include "game/data/consts/shop_consts.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/live_sale_data.h"
#include "game/shop/sales/player_sales_manager.h"
#include "game/shop/store/iap_base.h"
#include "game/shop/store/in_app_purchase_service.h"
#include "screens/shop/offers/bonus_offer.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

void ShopPanel::Bind(Binder& b) {
  b("panelTitle", panelTitle);
  b("panelTitleBG", panelTitleBG);
  b("titleBackSprites", titleBackSprites);
  b.Optional("panelTimer", panelTimer);
  b.Optional("panelSaleIcon", panelSaleIcon);
  b("gridContainer", gridContainer);
  b("itemPrefab", itemPrefab);
  b.Optional("itemWithExtrasPrefab", itemWithExtrasPrefab);
  b.Optional("specialSlot", specialSlot);
  b.Optional("specialDailyItem", specialDailyItem);
  b.Optional("specialItemWithExtras", specialItemWithExtras);
  b.Optional("bonusOffer", bonusOffer);
  b("type", type);
}

// The handlers reach the cells only when Refresh rebuilds them, so after a second Init with
// unchanged items the refresh has to be forced. The kind given here replaces the one bound from
// the prefab. A kind without a title of its own keeps the text already on the panel.
void ShopPanel::Init(Types panelType, ShopItem::ShopItemEventHandler onClicked,
                     DailyShopItem::CalendarHandler onCalendar, DailyShopItem::CollectHandler onCollect) {
  type = panelType;
  onItemClicked = std::move(onClicked);
  onCalendarPressed = std::move(onCalendar);
  onCollectPressed = std::move(onCollect);
  const std::string title = ShopCatalogue::SectionTitle(type);
  if (!title.empty()) {
    panelTitle->SetText(title);
    Object().SetName(title);
  }
}

// A copy of both pools, plain cells first. It includes cells hidden for lack of an item and leaves
// out the views of the special slot.
std::vector<Weak<ShopItem>> ShopPanel::Cells() const {
  std::vector<Weak<ShopItem>> all = cells;
  all.insert(all.end(), cellsWithExtras.begin(), cellsWithExtras.end());
  return all;
}

// The reward list counts the brew itself: one entry is a plain brew and answers false, while a
// brew with one more reward makes two and answers true. Summon items that are not store products
// answer false as well.
bool ShopPanel::HasExtras(const IPurchaseableItem& item) {
  if (item.ItemType() != PurchaseableItemTypes::BuySummonCurrency) return false;
  const auto* product = dynamic_cast<const IAPBase*>(&item);
  return product && product->RewardList().size() > 1;
}

void ShopPanel::Refresh(const ShopCatalogue::Items& allItems, bool forceRefresh) {
  ShopCatalogue::Items items = ShopCatalogue::SectionItems(allItems, type);
  Object().SetActive(!items.empty());
  // Items are compared by identity and without regard to order: {A, B} followed by {B, A} counts
  // as the same and leaves the cells as they stand, while an equal but newly created object forces
  // a rebuild. An empty section never counts as the same.
  const bool same =
      !showedItems.empty() && items.size() == showedItems.size() &&
      std::ranges::is_permutation(items, showedItems, {}, &Ref<IPurchaseableItem>::Get, &Ref<IPurchaseableItem>::Get);
  if (!same || forceRefresh) {
    showedItems = std::move(items);
    if (!showedItems.empty()) {
      RefreshSpecialSlot();
      RefreshTitleBackground();
      RefreshDynamicGridItems();
    }
  }
  // Run on every call, even when the cells are kept, since a sale can start or end while the items
  // stay the same.
  const Ref<LiveSaleData> liveSale = RefreshSale();
  RefreshBonusOffer(static_cast<bool>(liveSale));
}

void ShopPanel::RefreshBonusOffer(bool liveSale) {
  if (!bonusOffer) return;
  // Only what is sold for money makes a first purchase; a running sale's countdown takes the mark's place.
  const bool soldForMoney = std::ranges::any_of(
      showedItems, [](const Ref<IPurchaseableItem>& item) { return item->Currency() == PurchaseCurrency::Fiat; });
  bonusOffer->SetAllowBonuses(soldForMoney && !(panelTimer && liveSale));
  if (IInAppPurchaseService* store = platformStore.TryGet()) bonusOffer->Init(*store);
}

void ShopPanel::RefreshSpecialSlot() {
  // Cleared first, so that an item featured earlier returns to the grid when it no longer
  // qualifies or the panel has no slot.
  specialItem = nullptr;
  if (!specialSlot) return;
  const auto find = [this](std::string_view id) {
    const auto found = std::ranges::find_if(showedItems, [id](const auto& item) { return item->PurchaseId() == id; });
    return found != showedItems.end() ? *found : Ref<IPurchaseableItem>{};
  };
  // The daily item wins over the brews when both are listed. An item is featured only if the view
  // for it is bound; otherwise it stays in the grid as an ordinary cell.
  if (const Ref<IPurchaseableItem> daily = find(GameConsts::Shop::SHOP_POPULAR_ITEMS); daily && specialDailyItem) {
    specialItem = daily;
    specialDailyItem->onCalendarPressed = onCalendarPressed;
    specialDailyItem->onCollectPressed = onCollectPressed;
    specialDailyItem->Init(daily, type, onItemClicked, true);
    specialDailyItem->Object().SetActive(true);
    if (specialItemWithExtras) specialItemWithExtras->Object().SetActive(false);
  } else if (const Ref<IPurchaseableItem> brews = find(GameConsts::Shop::SHOP_SUMMON_CURRENCY_SPECIAL_ITEM);
             brews && specialItemWithExtras) {
    specialItem = brews;
    specialItemWithExtras->Init(brews, type, onItemClicked, false);
    specialItemWithExtras->Object().SetActive(true);
    if (specialDailyItem) specialDailyItem->Object().SetActive(false);
  }
  specialSlot->SetActive(static_cast<bool>(specialItem));
}

// Cells are reused from two pools, one for each prefab, and are never destroyed here. With four
// plain cells left from before and three plain items now, the first three are filled again and the
// fourth is hidden. Without the prefab for extras, every item goes to the plain pool.
void ShopPanel::RefreshDynamicGridItems() {
  size_t plainUsed = 0, extrasUsed = 0;
  for (const Ref<IPurchaseableItem>& item : showedItems) {
    if (item == specialItem) continue;
    const bool withExtras = itemWithExtrasPrefab && HasExtras(*item);
    std::vector<Weak<ShopItem>>& kind = withExtras ? cellsWithExtras : cells;
    size_t& used = withExtras ? extrasUsed : plainUsed;
    if (used == kind.size())
      kind.push_back(Instantiate<ShopItem>(withExtras ? itemWithExtrasPrefab : itemPrefab, gridContainer));
    const Weak<ShopItem>& cell = kind[used++];
    cell->Init(item, type, onItemClicked, false);
    cell->Object().SetActive(true);
  }
  for (size_t i = plainUsed; i < cells.size(); ++i) cells[i]->Object().SetActive(false);
  for (size_t i = extrasUsed; i < cellsWithExtras.size(); ++i) cellsWithExtras[i]->Object().SetActive(false);
}

// The kind's value is the index into the sprites: with three sprites, values 0 to 2 have one and
// value 3 leaves the ribbon as it is. An empty name leaves it too.
void ShopPanel::RefreshTitleBackground() {
  const auto index = static_cast<size_t>(type);
  if (static_cast<int>(type) >= 0 && index < titleBackSprites.size() && !titleBackSprites[index].empty())
    panelTitleBG->SetSprite(titleBackSprites[index]);
}

Ref<LiveSaleData> ShopPanel::RefreshSale() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  Ref<LiveSaleData> liveSale;
  if (player) {
    // The first item on sale speaks for the whole section. Should several campaigns hold its sale,
    // the last in the list is taken.
    const auto withSale = std::ranges::find_if(showedItems, [](const auto& item) { return item->Sale() != nullptr; });
    if (withSale != showedItems.end()) {
      const Ref<SaleData> sale = (*withSale)->Sale();
      for (const Ref<LiveSaleData>& campaign : player->SalesManager().Sales()) {
        if (std::ranges::find(campaign->sales, sale) != campaign->sales.end()) liveSale = campaign;
      }
    }
  }
  if (panelSaleIcon) panelSaleIcon->SetActive(static_cast<bool>(liveSale));
  if (!panelTimer) return liveSale;
  panelTimer->Object().SetActive(static_cast<bool>(liveSale));
  if (!liveSale) {
    panelTimer->SetRefreshMethod({}, false);
    return liveSale;
  }
  const int64_t endTime = liveSale->endTime;
  // The countdown captures only the end time, not the campaign. The player is looked up again when
  // it runs out, through a weak reference, because the panel or the player may be gone by then.
  panelTimer->SetRefreshMethod([endTime] { return static_cast<int64_t>(LocalSecondsUntilTimestamp(endTime)); }, true,
                               [self = Weak(this)] {
                                 const Ref<Player> owner = self ? self->localPlayerProvider->LocalPlayer() : nullptr;
                                 if (owner) owner->SalesManager().SaleEnded();
                               });
  return liveSale;
}

}  // namespace velmora
