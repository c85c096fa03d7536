#pragma once

#include <vector>

#include "core/di/inject.h"
#include "engine/view.h"
#include "game/shop/shop/shop_catalogue.h"
#include "screens/shop/shop/daily_shop_item.h"
#include "screens/shop/shop/shop_item.h"
#include "screens/shop/shop/shop_item_with_extras.h"

namespace velmora {

struct LiveSaleData;
class BonusOffer;
class IInAppPurchaseService;
class ILocalPlayerProvider;
class TextTimerVisuals;

// One section of the shop: the items of its kind in a grid of reused cells, one featured item in its special slot
// above them, and a running sale's countdown.
class ShopPanel : public Component {
 public:
  using Types = ShopPanelTypes;

  void Bind(Binder& b) override;
  void Init(Types panelType, ShopItem::ShopItemEventHandler onItemClicked,
            DailyShopItem::CalendarHandler onCalendarPressed = {}, DailyShopItem::CollectHandler onCollectPressed = {});
  // Rebuilds the cells, unless the items are the same ones and nothing forces it.
  void Refresh(const ShopCatalogue::Items& allItems, bool forceRefresh);
  Types Type() const { return type; }
  std::vector<Weak<ShopItem>> Cells() const;
  // The item of the special slot, or empty.
  const Ref<IPurchaseableItem>& SpecialItem() const { return specialItem; }
  // The mark of a first purchase on the section's title, for a section that sells for money.
  const Weak<BonusOffer>& GetBonusOffer() const { return bonusOffer; }
  const Weak<SceneObject>& SpecialSlot() const { return specialSlot; }
  const Weak<SceneObject>& GridContainer() const { return gridContainer; }
  const Weak<Image>& TitleBackground() const { return panelTitleBG; }

 private:
  // Answers the live sale of the section's items, or none.
  Ref<LiveSaleData> RefreshSale();
  void RefreshBonusOffer(bool liveSale);
  void RefreshSpecialSlot();
  void RefreshDynamicGridItems();
  void RefreshTitleBackground();
  // Whether a store product of the summon brews gives more than its brew.
  static bool HasExtras(const IPurchaseableItem& item);

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IInAppPurchaseService> platformStore;
  Weak<BonusOffer> bonusOffer;
  Weak<Text> panelTitle;
  // The ribbon behind the title, whose look tells the section's kind: one sprite for each kind, by its value.
  Weak<Image> panelTitleBG;
  std::vector<std::string> titleBackSprites;
  Weak<TextTimerVisuals> panelTimer;
  Weak<SceneObject> panelSaleIcon, gridContainer;
  TemplateRef itemPrefab, itemWithExtrasPrefab;
  Weak<SceneObject> specialSlot;
  Weak<DailyShopItem> specialDailyItem;
  Weak<ShopItemWithExtras> specialItemWithExtras;
  Types type = Types::Items;
  ShopItem::ShopItemEventHandler onItemClicked;
  DailyShopItem::CalendarHandler onCalendarPressed;
  DailyShopItem::CollectHandler onCollectPressed;
  Ref<IPurchaseableItem> specialItem;
  ShopCatalogue::Items showedItems;
  std::vector<Weak<ShopItem>> cells;
  std::vector<Weak<ShopItem>> cellsWithExtras;
};

}  // namespace velmora
