/*
 * Buys from the local store and checks what it reports and which receipts it keeps. Buy sets the
 * "store" setting, registers one product, starts a purchase and runs frames until the answer has
 * come in through the approved or failed event. Newly built LocalStoreService objects serve as
 * later runs that look for unfinished receipts.
 */
#include <gmock/gmock.h>

#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "core/install_core.h"
#include "core/ownership/tracked.h"
#include "core/text/format.h"
#include "core/time/manual_clock.h"
#include "platform/install_platform.h"
#include "platform/settings.h"
#include "platform/store/store_service.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LocalStore : public testing::Test {
 protected:
  LocalStore() {
    InstallCore(container);
    InstallPlatform(container);
  }

  // What the store reported for one purchase of a product that it sells.
  std::string Buy(const std::string& answer) {
    Settings::Set("store", answer);
    IStoreService& store = container.Resolve<IStoreService>();
    store.RegisterProduct({"gems", "Pouch of Gems", "$1.99"});
    std::string events;
    // The handlers end with this purchase, before `events` does.
    const Tracked listener;
    // A second store object is asked for the receipts while the event is still being handled; "
    // lost" in the result would mean that the approval was announced before the receipt was kept.
    store.onPurchaseApproved.Add(&listener, [&](const StoreReceipt& r) {
      // Kept before anyone hears of it.
      events += "approved:" + r.productId + (LocalStoreService().UnfinishedReceipts().empty() ? " lost" : "");
    });
    store.onPurchaseFailed.Add(
        &listener, [&](const std::string& id, int32_t code) { events += Format("failed:{0}:{1}", id, code); });
    EXPECT_FALSE(store.StartPurchase("gems"));
    EXPECT_EQ(events, "") << "the answer comes in a later frame";
    loop.RunFor(0.5);
    return events;
  }

  // Declared before the container, so the clock is there before any service is made and is
  // destroyed after them.
  ManualClock clock{DateTime(2027, 1, 1)};
  FrameLoop& loop = FrameLoop::Current();
  Container container;
};

TEST_F(LocalStore, TheSettingAnswersForTheSheet) {
  EXPECT_EQ(Buy("decline"), "failed:gems:1");
  EXPECT_EQ(Buy("pending"), "failed:gems:2");
  // Neither a declined nor a pending purchase leaves a receipt to finish.
  EXPECT_THAT(container.Resolve<IStoreService>().UnfinishedReceipts(), IsEmpty());
  EXPECT_EQ(Buy("approve"), "approved:gems");
}

TEST_F(LocalStore, AReceiptOutlivesTheRunUntilItIsFinished) {
  Buy("approve");
  const std::vector<StoreReceipt> kept = LocalStoreService().UnfinishedReceipts();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].productId, "gems");
  // This object never saw the purchase, so finishing by transaction id has to work on what was
  // kept outside the store that sold it.
  LocalStoreService nextRun;
  nextRun.FinishReceipt(kept[0].transactionId);
  EXPECT_THAT(LocalStoreService().UnfinishedReceipts(), IsEmpty());
}

TEST_F(LocalStore, TheSheetDecidesWithoutASettingAndAnUnknownProductFailsAtOnce) {
  struct Sheet : IPurchaseSheet {
    Task<PurchaseSheetAnswer> Ask(StoreProduct product) override {
      asked.push_back(product.title + " " + product.localizedPrice);
      co_return PurchaseSheetAnswer::Cancel;
    }
    std::vector<std::string> asked;
  };
  // Bound under both types so that the test can resolve the same sheet that the store asked and
  // read its list.
  container.Bind<Sheet>().As<Sheet, IPurchaseSheet>();
  // A cancelled sheet is reported with the same code 1 as the "decline" setting.
  EXPECT_EQ(Buy(""), "failed:gems:1");
  EXPECT_THAT(container.Resolve<Sheet>().asked, ElementsAre("Pouch of Gems $1.99"));

  IStoreService& store = container.Resolve<IStoreService>();
  int32_t reason = 0;
  store.onPurchaseFailed.Add([&](const std::string&, int32_t code) { reason = code; });
  // No frame runs after this call, so the failure must be raised inside StartPurchase, unlike the
  // answers in Buy.
  store.StartPurchase("nothing");
  EXPECT_EQ(reason, StoreFailure::UNKNOWN_PRODUCT);
}

}  // namespace
}  // namespace velmora
