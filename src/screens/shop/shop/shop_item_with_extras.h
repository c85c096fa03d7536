#pragma once

#include <vector>

#include "screens/shop/shop/shop_item.h"

namespace velmora {

// A store product's cell that lists, beside its first reward, the others it gives.
class ShopItemWithExtras : public ShopItem {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<IPurchaseableItem> item, ShopPanelTypes panelType, ShopItemEventHandler onClicked,
            bool isPopular) override;

 private:
  std::vector<Weak<Image>> extraIcons;
  std::vector<Weak<Text>> extraTexts;
};

}  // namespace velmora
