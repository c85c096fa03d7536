#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/event.h"
#include "core/ownership/tracked.h"
#include "core/text/enum.h"

namespace velmora {

class Archive;

// What the device's store knows of a product: enough to name it and its price on the purchase sheet.
struct StoreProduct {
  std::string id;
  std::string title;
  // The price as the store writes it, "$4.99".
  std::string localizedPrice;
};

// One approved purchase. It stays in the data folder until the game has granted what it bought.
struct StoreReceipt {
  std::string transactionId;
  std::string productId;
  // Unix milliseconds.
  int64_t purchaseTime = 0;

  void Fields(Archive& a);
};

VELMORA_ENUM(PurchaseSheetAnswer, Buy = 0, Cancel = 1, Pending = 2);

// Why a purchase did not go through, as the failure event reports it.
namespace StoreFailure {
inline constexpr int32_t CANCELLED = 1;
// The store is waiting for someone else's approval; nothing is charged meanwhile.
inline constexpr int32_t PENDING = 2;
inline constexpr int32_t UNKNOWN_PRODUCT = 3;
inline constexpr int32_t ANOTHER_IN_PROGRESS = 4;
inline constexpr int32_t NOT_READY = 5;
}  // namespace StoreFailure

// The sheet on which the player confirms a purchase. The screens bind it.
class IPurchaseSheet {
 public:
  virtual ~IPurchaseSheet() = default;
  virtual Task<PurchaseSheetAnswer> Ask(StoreProduct product) = 0;
};

// The device's store of products bought for money.
class IStoreService {
 public:
  virtual ~IStoreService() = default;

  // False when the store could not start.
  virtual Task<bool> WaitUntilReady() = 0;
  // A product with the same id is replaced.
  virtual void RegisterProduct(StoreProduct product) = 0;
  // Null for an unknown id.
  virtual const StoreProduct* Product(std::string_view id) const = 0;
  // True only when the purchase completed within the call; otherwise one of the events follows, perhaps at once.
  virtual bool StartPurchase(const std::string& productId) = 0;
  virtual bool IsPurchasing() const = 0;
  // Approved and not yet finished, oldest first.
  virtual std::vector<StoreReceipt> UnfinishedReceipts() const = 0;
  // The game has granted the purchase: the receipt is forgotten.
  virtual void FinishReceipt(const std::string& transactionId) = 0;

  // The receipt is already kept when this is raised.
  Event<const StoreReceipt&> onPurchaseApproved;
  Event<const std::string&, int32_t> onPurchaseFailed;
};

// A store that takes no money. It asks on its own sheet, or answers as the setting "store" says ("approve", "decline",
// "pending") for runs that nobody watches; receipts are kept in the data folder's store_receipts.json.
class LocalStoreService : public IStoreService, public Tracked {
 public:
  LocalStoreService();

  Task<bool> WaitUntilReady() override;
  void RegisterProduct(StoreProduct product) override;
  const StoreProduct* Product(std::string_view id) const override;
  bool StartPurchase(const std::string& productId) override;
  bool IsPurchasing() const override { return isPurchasing; }
  std::vector<StoreReceipt> UnfinishedReceipts() const override { return stored.receipts; }
  void FinishReceipt(const std::string& transactionId) override;

 private:
  struct Stored {
    std::vector<StoreReceipt> receipts;
    int64_t lastTransaction = 0;

    void Fields(Archive& a);
  };

  Task<> Purchase(StoreProduct product);
  Task<PurchaseSheetAnswer> Answer(StoreProduct product);
  void Approve(const StoreProduct& product);

  Inject<IPurchaseSheet> sheet;
  std::filesystem::path file;
  Stored stored;
  std::vector<StoreProduct> products;
  bool isPurchasing = false;
};

}  // namespace velmora
