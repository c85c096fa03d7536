/*
 * Asks the player to confirm a purchase as a coroutine: each question gets a sheet of its own,
 * which is polled once a frame until a button has set the answer.
 */
#include "screens/shop/store/purchase_sheet.h"

#include "core/async/waits.h"
#include "core/ownership/scope_guard.h"

namespace velmora {

void PurchaseSheetView::Bind(Binder& b) {
  b("productText", productText);
  b("priceText", priceText);
  b("Buy", &PurchaseSheetView::Buy);
  b("Cancel", &PurchaseSheetView::Cancel);
}

Task<PurchaseSheetAnswer> PurchaseSheetView::Ask(const StoreProduct& product) {
  productText->SetText(product.title);
  priceText->SetText(product.localizedPrice);
  // An answer left from an earlier question would end the loop below at once.
  answer.reset();
  while (!answer) co_await NextFrame();
  co_return *answer;
}

Task<PurchaseSheetAnswer> StorePurchaseSheet::Ask(StoreProduct product) {
  const Weak<SceneObject> sheet = scenes->Persistent().Instantiate(TEMPLATE);
  // Removes the sheet however the coroutine ends.
  const ScopeGuard close([sheet] {
    if (sheet) sheet->Destroy();
  });
  co_return co_await sheet->Get<PurchaseSheetView>()->Ask(product);
}

}  // namespace velmora
