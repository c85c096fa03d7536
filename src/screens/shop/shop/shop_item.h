#pragma once

#include <functional>

#include "core/ownership/ref.h"
#include "engine/view.h"
#include "game/player/economy/i_purchaseable.h"
#include "game/shop/shop/shop_panel_types.h"

namespace velmora {

class AddressableSpriteHolder;

// One purchasable item of the shop: its picture, name, amount, price, ribbons and sale counter.
class ShopItem : public Component {
 public:
  using ShopItemEventHandler = std::function<void(ShopItem&, const Ref<IPurchaseableItem>&)>;

  void Bind(Binder& b) override;
  // Shows the item as its own section would, keeping the handler.
  void Init(Ref<IPurchaseableItem> item);
  virtual void Init(Ref<IPurchaseableItem> item, ShopPanelTypes panelType, ShopItemEventHandler onClicked,
                    bool isPopular);
  virtual void ItemPressed();
  void SetPurchased(bool purchased, bool isPopular);
  void UpdatePriceLabel();
  // For a preview of the item, which is bought elsewhere.
  void HidePrice() { buyButton->Object().SetActive(false); }
  const Ref<IPurchaseableItem>& ItemData() const { return itemData; }

  ShopItemEventHandler onItemClicked, onItemAlreadyPurchasedClicked;

 protected:
  Ref<IPurchaseableItem> itemData;
  ShopPanelTypes itemType = ShopPanelTypes::Items;
  Weak<Image> cellBackground, itemIconBG, itemIcon, priceIcon;
  Weak<Text> subtitleText, itemEffectAmount, priceText, specialPriceText, saleAmount, originalText, discountText;
  Weak<SceneObject> purchasedOverlay, saleCounter, discountRibbon, popularRibbon, originalContainer, priceRow;
  Weak<Button> buyButton;
  Weak<AddressableSpriteHolder> spriteHolder;
};

}  // namespace velmora
