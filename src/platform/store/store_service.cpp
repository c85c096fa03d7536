/*
 * Runs a purchase from request to receipt without a real store behind it. `StartPurchase` refuses
 * or launches `Purchase`, which waits for an answer from a setting or the sheet and then raises
 * the failure event or calls `Approve`. Approval writes the receipt to disk before it is
 * announced, and `FinishReceipt` removes it once the game is done with it. `isPurchasing` lets one
 * purchase wait for its answer at a time.
 */
#include "platform/store/store_service.h"

#include <algorithm>

#include "core/async/waits.h"
#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/timestamps.h"
#include "platform/folders.h"
#include "platform/json_file.h"
#include "platform/settings.h"

namespace velmora {

void StoreReceipt::Fields(Archive& a) {
  a("transactionId", transactionId);
  a("productId", productId);
  a("purchaseTime", purchaseTime);
}

void LocalStoreService::Stored::Fields(Archive& a) {
  a("receipts", receipts);
  a("lastTransaction", lastTransaction);
}

LocalStoreService::LocalStoreService() : file(Folders::Data() / "store_receipts.json") { ReadJsonFile(file, stored); }

Task<bool> LocalStoreService::WaitUntilReady() {
  co_await NextFrame();
  co_return Settings::GetBool("store.available", true);
}

void LocalStoreService::RegisterProduct(StoreProduct product) {
  const auto same = std::ranges::find(products, product.id, &StoreProduct::id);
  if (same != products.end()) {
    *same = std::move(product);
  } else {
    products.push_back(std::move(product));
  }
}

// The pointer reaches into `products`, so it is good only until the next `RegisterProduct`, which
// may move or replace the entries.
const StoreProduct* LocalStoreService::Product(std::string_view id) const {
  const auto found = std::ranges::find(products, id, &StoreProduct::id);
  return found != products.end() ? &*found : nullptr;
}

bool LocalStoreService::StartPurchase(const std::string& productId) {
  const StoreProduct* product = Product(productId);
  if (!product) {
    onPurchaseFailed(productId, StoreFailure::UNKNOWN_PRODUCT);
  } else if (isPurchasing) {
    onPurchaseFailed(productId, StoreFailure::ANOTHER_IN_PROGRESS);
  } else {
    isPurchasing = true;
    Purchase(*product);
  }
  // The outcome comes through an event. For the two refusals above it has already been raised by
  // now.
  return false;
}

// Takes a copy, because `RegisterProduct` may move or replace the stored product while this waits
// for an answer.
Task<> LocalStoreService::Purchase(StoreProduct product) {
  const PurchaseSheetAnswer answer = co_await Answer(product);
  // Cleared before an event is raised, so a handler can start the next purchase at once.
  isPurchasing = false;
  switch (answer) {
    case PurchaseSheetAnswer::Buy:
      Approve(product);
      break;
    case PurchaseSheetAnswer::Pending:
      onPurchaseFailed(product.id, StoreFailure::PENDING);
      break;
    case PurchaseSheetAnswer::Cancel:
      onPurchaseFailed(product.id, StoreFailure::CANCELLED);
      break;
  }
}

Task<PurchaseSheetAnswer> LocalStoreService::Answer(StoreProduct product) {
  // Read before the wait, so a change to the setting during that frame does not affect this
  // purchase.
  const std::string setting = Settings::GetString("store");
  // Results never arrive inside the call that started the purchase, as on a phone.
  co_await NextFrame();
  if (setting == "approve") co_return PurchaseSheetAnswer::Buy;
  if (setting == "decline") co_return PurchaseSheetAnswer::Cancel;
  if (setting == "pending") co_return PurchaseSheetAnswer::Pending;
  // An unknown value only warns; the question then goes to the sheet as if nothing were set.
  if (!setting.empty()) VortisanLogger::LogWarning("Unknown store setting: " + setting);
  if (!sheet) co_return PurchaseSheetAnswer::Cancel;
  try {
    co_return co_await sheet->Ask(std::move(product));
  } catch (const TaskCancelled&) {
    // The sheet went away unanswered, as when the game is put away.
    co_return PurchaseSheetAnswer::Cancel;
  }
}

void LocalStoreService::Approve(const StoreProduct& product) {
  const int64_t now = ToTimestamp(TimeProvider().Now());
  // Keeps the numbers rising even when the clock stands still or goes back: with 1000 as the last,
  // a time of 1000 or 900 gives 1001, and a time of 5000 gives 5000.
  stored.lastTransaction = std::max(stored.lastTransaction + 1, now);
  const StoreReceipt receipt{Format("local-{0}", stored.lastTransaction), product.id, now};
  stored.receipts.push_back(receipt);
  // Kept before anyone hears of it, so that a purchase survives whatever happens next.
  if (!WriteJsonFile(file, stored)) {
    // Only the receipt is taken back. The raised `lastTransaction` stays, so its number is not
    // used again in this run.
    stored.receipts.pop_back();
    onPurchaseFailed(product.id, StoreFailure::NOT_READY);
    return;
  }
  onPurchaseApproved(receipt);
}

void LocalStoreService::FinishReceipt(const std::string& transactionId) {
  const auto erased =
      std::erase_if(stored.receipts, [&](const StoreReceipt& r) { return r.transactionId == transactionId; });
  // An unknown or already finished id erases nothing, and the file is left alone.
  if (erased > 0) WriteJsonFile(file, stored);
}

}  // namespace velmora
