#pragma once

#include <cstdint>

#include "screens/ui/controllers/i_ui_controller.h"

namespace velmora {

// The hero whose offer the popup scrolls to.
struct HeroUpgradeOfferPopupState {
  int32_t characterId = 0;
};

// Opens the popup of the heroes' upgrade offers, as the hero card's button and the offers' bubble do.
class IHeroUpgradeOfferUIController : public IUIController<HeroUpgradeOfferPopupState> {
 public:
  // Whether that hero has an upgrade offer that can be bought now.
  virtual bool HasOfferFor(int32_t characterId) = 0;
  // The popup, scrolled to that hero's offer.
  virtual void ShowOffersFor(int32_t characterId) = 0;
};

}  // namespace velmora
