#pragma once

#include "core/di/inject.h"
#include "engine/scene/scene_manager.h"
#include "engine/view.h"
#include "platform/store/store_service.h"

namespace velmora {

// The store's own sheet over the game: what is bought, for how much, and that this build takes no money.
class PurchaseSheetView : public Component {
 public:
  void Bind(Binder& b) override;
  Task<PurchaseSheetAnswer> Ask(const StoreProduct& product);

 private:
  void Buy() { answer = PurchaseSheetAnswer::Buy; }
  void Cancel() { answer = PurchaseSheetAnswer::Cancel; }

  Weak<Text> productText, priceText;
  std::optional<PurchaseSheetAnswer> answer;
};

// Shows the sheet when the store asks; it outlasts scene loads.
class StorePurchaseSheet : public IPurchaseSheet, public Tracked {
 public:
  static constexpr char TEMPLATE[] = "shop/purchase_sheet";

  Task<PurchaseSheetAnswer> Ask(StoreProduct product) override;

 private:
  Inject<SceneManager> scenes;
};

}  // namespace velmora
