#pragma once

#include <vector>

#include "core/di/inject.h"
#include "engine/view.h"
#include "game/shop/shop/shop_catalogue.h"
#include "screens/shop/shop/shop_item.h"

namespace velmora {

class ILocalPlayerProvider;
class TextTimerVisuals;

// One section of the shop: the items of its kind in a grid of reused cells, and a running sale's countdown.
class ShopPanel : public Component {
 public:
  using Types = ShopPanelTypes;

  void Bind(Binder& b) override;
  void Init(Types panelType, ShopItem::ShopItemEventHandler onItemClicked);
  // Rebuilds the cells, unless the items are the same ones and nothing forces it.
  void Refresh(const ShopCatalogue::Items& allItems, bool forceRefresh);
  Types Type() const { return type; }
  const ShopCatalogue::Items& ShowedItems() const { return showedItems; }
  std::vector<Weak<ShopItem>> Cells() const;

 private:
  void RefreshSale();

  Inject<ILocalPlayerProvider> localPlayerProvider;
  Weak<Text> panelTitle;
  Weak<TextTimerVisuals> panelTimer;
  Weak<SceneObject> panelSaleIcon, gridContainer;
  TemplateRef itemPrefab;
  Types type = Types::Items;
  ShopItem::ShopItemEventHandler onItemClicked;
  ShopCatalogue::Items showedItems;
  std::vector<Weak<ShopItem>> cells;
};

}  // namespace velmora
