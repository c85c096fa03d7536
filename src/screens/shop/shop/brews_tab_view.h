#pragma once

#include "screens/shop/shop/tab_view_base.h"

namespace velmora {

class ShopPanel;

// The shop's tab of summon brews: it is empty while its section shows no brew in its slot or its grid, nor the mark
// of a first purchase.
class BrewsTabView : public TabViewBase {
 public:
  void Bind(Binder& b) override;
  bool IsEmpty() const override;

 private:
  Weak<ShopPanel> summonPanel;
};

}  // namespace velmora
