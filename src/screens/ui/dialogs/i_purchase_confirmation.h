#pragma once

#include "core/ownership/ref.h"

namespace velmora {

class IPurchasableConsumableItem;
struct OverworldLocation;

// The shop's dialog that confirms a purchase, as a screen outside the shop offers an item through it: the army's
// panel of a mine of the arena's maps offers the mine's protection so. Bought, the item is used on that mine at once.
class IPurchaseConfirmation {
 public:
  virtual ~IPurchaseConfirmation() = default;
  virtual void ShowConfirmPurchase(Ref<IPurchasableConsumableItem> item, const OverworldLocation& mineLocation) = 0;
};

}  // namespace velmora
