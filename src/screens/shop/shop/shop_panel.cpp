#include "screens/shop/shop/shop_panel.h"

#include <algorithm>

#include "core/time/timestamps.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/live_sale_data.h"
#include "game/shop/sales/player_sales_manager.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

void ShopPanel::Bind(Binder& b) {
  b("panelTitle", panelTitle);
  b.Optional("panelTimer", panelTimer);
  b.Optional("panelSaleIcon", panelSaleIcon);
  b("gridContainer", gridContainer);
  b("itemPrefab", itemPrefab);
  b("type", type);
}

void ShopPanel::Init(Types panelType, ShopItem::ShopItemEventHandler onClicked) {
  type = panelType;
  onItemClicked = std::move(onClicked);
  const std::string title = ShopCatalogue::SectionTitle(type);
  if (!title.empty()) {
    panelTitle->SetText(title);
    Object().SetName(title);
  }
}

std::vector<Weak<ShopItem>> ShopPanel::Cells() const { return cells; }

void ShopPanel::Refresh(const ShopCatalogue::Items& allItems, bool forceRefresh) {
  ShopCatalogue::Items items = ShopCatalogue::SectionItems(allItems, type);
  Object().SetActive(!items.empty());
  const bool same =
      !showedItems.empty() && items.size() == showedItems.size() &&
      std::ranges::is_permutation(items, showedItems, {}, &Ref<IPurchaseableItem>::Get, &Ref<IPurchaseableItem>::Get);
  if (!same || forceRefresh) {
    showedItems = std::move(items);
    size_t used = 0;
    for (const Ref<IPurchaseableItem>& item : showedItems) {
      if (used == cells.size()) cells.push_back(Instantiate<ShopItem>(itemPrefab, gridContainer));
      const Weak<ShopItem>& cell = cells[used++];
      cell->Init(item, type, onItemClicked, false);
      cell->Object().SetActive(true);
    }
    for (size_t i = used; i < cells.size(); ++i) cells[i]->Object().SetActive(false);
  }
  RefreshSale();
}

void ShopPanel::RefreshSale() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  Ref<LiveSaleData> liveSale;
  if (player) {
    const auto withSale = std::ranges::find_if(showedItems, [](const auto& item) { return item->Sale() != nullptr; });
    if (withSale != showedItems.end()) {
      const Ref<SaleData> sale = (*withSale)->Sale();
      for (const Ref<LiveSaleData>& campaign : player->SalesManager().Sales()) {
        if (std::ranges::find(campaign->sales, sale) != campaign->sales.end()) liveSale = campaign;
      }
    }
  }
  if (panelSaleIcon) panelSaleIcon->SetActive(static_cast<bool>(liveSale));
  if (!panelTimer) return;
  panelTimer->Object().SetActive(static_cast<bool>(liveSale));
  if (!liveSale) {
    panelTimer->SetRefreshMethod({}, false);
    return;
  }
  const int64_t endTime = liveSale->endTime;
  panelTimer->SetRefreshMethod([endTime] { return static_cast<int64_t>(LocalSecondsUntilTimestamp(endTime)); }, true,
                               [self = Weak(this)] {
                                 const Ref<Player> owner = self ? self->localPlayerProvider->LocalPlayer() : nullptr;
                                 if (owner) owner->SalesManager().SaleEnded();
                               });
}

}  // namespace velmora
