#include "core/time/timestamps.h"
#include "game/player/player_test.h"
#include "game/shop/sales/player_sales_manager.h"
#include "game/shop/store/in_app_purchase_service.h"
#include "game/shop/store/store_product_data.h"
#include "platform/store/store_service.h"

namespace velmora {
namespace {

// A store whose receipts the test writes, and which may forget to finish them, as a game killed at the wrong moment
// does.
class FakeStore : public IStoreService {
 public:
  Task<bool> WaitUntilReady() override { co_return true; }
  void RegisterProduct(StoreProduct product) override { products.push_back(product); }
  const StoreProduct* Product(std::string_view) const override { return nullptr; }
  bool StartPurchase(const std::string&) override { return false; }
  bool IsPurchasing() const override { return false; }
  std::vector<StoreReceipt> UnfinishedReceipts() const override { return receipts; }
  void FinishReceipt(const std::string& transactionId) override {
    ++finished;
    if (!forgetsToFinish)
      std::erase_if(receipts, [&](const StoreReceipt& r) { return r.transactionId == transactionId; });
  }

  std::vector<StoreProduct> products;
  std::vector<StoreReceipt> receipts;
  bool forgetsToFinish = false;
  int finished = 0;
};

class StoreTest : public PlayerTest {
 protected:
  // A fresh game side of the store, as at a launch.
  InAppPurchaseService& Launch() {
    launches.push_back(container.Create<InAppPurchaseService>());
    launches.back()->Initialize();
    return *launches.back();
  }

  static Ref<IAPBase> Gems(std::string id = "gems") {
    const auto data = MakeRef<StoreProductData>();
    data->id = std::move(id);
    data->displayName = "Pouch of Gems";
    data->localizedPrice = "$1.99";
    data->tier = 2;
    data->value = 150;
    data->rewards = {Reward(RewardType::diamond, 150)};
    return MakeRef<StoreItem>(data);
  }

  FakeStore& store = Replace<IStoreService, FakeStore>();
  std::vector<Ref<InAppPurchaseService>> launches;
};

TEST_F(StoreTest, AnApprovedPurchaseIsGrantedOnceEvenWhenTheGameStopsBeforeTheStoreForgetsIt) {
  const int64_t before = Me().Diamonds();
  store.receipts = {{"t1", "gems", 0}};
  store.forgetsToFinish = true;
  InAppPurchaseService& first = Launch();
  int grants = 0;
  first.onPurchaseSucceeded.Add([&](const PurchaseGrant& grant) { grants += grant.productId == "gems"; });
  // Not before its product is known: an offer registers itself only once the game runs.
  EXPECT_EQ(Me().Diamonds(), before);
  first.RegisterProduct(Gems());
  EXPECT_EQ(Me().Diamonds(), before + 150);
  EXPECT_EQ(grants, 1);
  EXPECT_THAT(Me().Data().grantedStoreReceipts, ElementsAre("t1"));
  EXPECT_EQ(Session().foregroundSaves, 1) << "saved before the store forgets the receipt";
  EXPECT_THAT(Analytics().CallsOf("ReportInAppPurchase"), ElementsAre("ReportInAppPurchase(2, USD)"));

  // The receipt is still there at the next launch; the save says that it was granted.
  store.forgetsToFinish = false;
  Launch().RegisterProduct(Gems());
  EXPECT_EQ(Me().Diamonds(), before + 150);
  EXPECT_THAT(store.receipts, IsEmpty());
}

// The game was stopped while the day's gift was shown, its gold backed up in the save, and after the store had
// approved a purchase: the purchase is granted as the game starts again, before the gift is offered again, and the
// gift's gold still waits in the save to be collected, where the grant had cleared it.
TEST_F(StoreTest, APurchaseGrantedAtLaunchLeavesTheRewardsThatWaitToBeCollected) {
  Me().SaveEarnedRewards({Reward(RewardType::gold, 1500)}, {});
  const int64_t gold = Me().Gold();
  const int64_t diamonds = Me().Diamonds();
  store.receipts = {{"t1", "gems", 0}};
  Launch().RegisterProduct(Gems());
  EXPECT_EQ(Me().Diamonds(), diamonds + 150);
  EXPECT_EQ(Me().Gold(), gold);

  Player& reopened = Session().Reload();
  ASSERT_EQ(reopened.Data().uncollectedRewards.size(), 1u);
  EXPECT_EQ(reopened.Data().uncollectedRewards[0]->amount, 1500);
  reopened.CollectRewards(reopened.Data().uncollectedRewards, "Calendar");
  EXPECT_EQ(reopened.Gold(), gold + 1500);
  EXPECT_FALSE(reopened.HasUncollectedRewards());
}

// A pack with a hero: the hero who joins has an offer made for it, whose registering grants what is unfinished while
// the pack's own grant is under way. The pack was paid twice.
TEST_F(StoreTest, AProductRegisteredWhileAGrantIsUnderWayDoesNotPayThatGrantAgain) {
  const int64_t before = Me().Diamonds();
  InAppPurchaseService& service = Launch();
  const auto data = MakeRef<StoreProductData>();
  data->id = "pack";
  data->displayName = "Pack of a Hero";
  data->localizedPrice = "$4.99";
  data->rewards = {Reward(RewardType::diamond, 150), Reward(RewardType::hero, 1001, SWORDSMAN)};
  service.RegisterProduct(MakeRef<StoreItem>(data));
  Me().onCharacterJoinedPlayer.Add([&](const Ref<Character>&, bool) { service.RegisterProduct(Gems("other")); });
  int grants = 0;
  service.onPurchaseSucceeded.Add([&](const PurchaseGrant&) { ++grants; });
  store.receipts = {{"t1", "pack", 0}};
  store.onPurchaseApproved(store.receipts.front());
  EXPECT_EQ(Me().Diamonds(), before + 150);
  EXPECT_EQ(grants, 1);
  EXPECT_THAT(Me().Data().grantedStoreReceipts, ElementsAre("t1"));
  EXPECT_THAT(store.receipts, IsEmpty());
}

TEST_F(StoreTest, ASaleAddsToTheMainRewardAndCountsThePurchase) {
  const auto sale = MakeRef<SaleData>(SaleData{"", ItemType::BuyDiamonds, SaleType::DiamondsSale, 1, 0, 0, 50});
  const DateTime now = clock.Now();
  Me().SalesManager().LoadLiveSales({MakeRef<LiveSaleData>(LiveSaleData{
      "fair", "Gem Fair", "", 0, false, ToTimestamp(now.AddHours(-1)), ToTimestamp(now.AddHours(1)), {sale}})});
  const Ref<IAPBase> gems = Gems();
  EXPECT_EQ(gems->ItemValue(), 225);
  const int64_t before = Me().Diamonds();
  Launch().CompletePurchase(*gems, Me());
  EXPECT_EQ(Me().Diamonds(), before + 225);
  EXPECT_EQ(sale->used, 1);
  EXPECT_EQ(gems->ItemValue(), 150) << "the sale is used up";
}

}  // namespace
}  // namespace velmora
