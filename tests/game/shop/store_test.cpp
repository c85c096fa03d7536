#include "core/time/timestamps.h"
#include "game/data/offers/offer_data.h"
#include "game/player/player_test.h"
#include "game/save/i_purchased_offers.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/shop/offers/offer.h"
#include "game/shop/sales/player_sales_manager.h"
#include "game/shop/store/currency_purchase.h"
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

  static Ref<IAPBase> Product(std::string id, PurchaseableItemTypes type, PurchaseCurrency currency,
                              std::vector<Ref<PlayerReward>> rewards) {
    const auto data = MakeRef<StoreProductData>();
    data->id = std::move(id);
    data->displayName = "Pack";
    data->type = type;
    data->currency = currency;
    data->price = currency == PurchaseCurrency::Fiat ? 0 : 50;
    data->rewards = std::move(rewards);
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

// Whoever has paid money once is a player who has bought, and never sees again what is kept for those who never did:
// every product that the store sells for money says so when it is granted, the diamonds it holds are counted as
// bought beside the balance, and a pack of brews says that brews were bought. A purchase that did not go through, or
// one paid in the game's own currencies, says nothing.
TEST_F(StoreTest, APurchasePaidInMoneyMarksThePlayerAsOneWhoHasBoughtAndCountsTheDiamondsBought) {
  using enum PurchaseableItemTypes;
  enum class Outcome { Approved, Cancelled, Pending, PaidInTheGame };
  const auto offer = [this](PurchaseCurrency currency) {
    const auto data = MakeRef<OfferData>();
    data->id = currency == PurchaseCurrency::Fiat ? "offer.gems" : "offer.gems.diamonds";
    data->tier = 3;
    data->currency = currency;
    data->rewards = {Reward(RewardType::gold, 500), Reward(RewardType::diamond, 80)};
    return Ref<IAPBase>(MakeRef<Offer>(data, clock, &Get<IPurchasedOffers>()));
  };
  const struct {
    const char* name;
    Ref<IAPBase> product;
    Outcome outcome;
    bool paid;
    int64_t diamondsBought;
    bool brewsBought;
  } cases[] = {
      {"a diamonds pack", Gems(), Outcome::Approved, true, 150, false},
      {"the week's chest, diamonds and a daily pack",
       Product("chest", BuyDiamonds, PurchaseCurrency::Fiat,
               {Reward(RewardType::diamond, 300), Reward(RewardType::dailyPack, 1, 7)}),
       Outcome::Approved, true, 300, false},
      {"a diamond mine, its days to come",
       Product("mine", DailyDiamondsPack, PurchaseCurrency::Fiat, {Reward(RewardType::dailyPack, 1, 4)}),
       Outcome::Approved, true, 0, false},
      {"brews with gold and diamonds",
       Product("brews", BuySummonCurrency, PurchaseCurrency::Fiat,
               {Reward(RewardType::item, 1, 1), Reward(RewardType::gold, 100000), Reward(RewardType::diamond, 230)}),
       Outcome::Approved, true, 230, true},
      {"an offer for money", offer(PurchaseCurrency::Fiat), Outcome::Approved, true, 80, false},
      {"a diamonds pack cancelled on the sheet", Gems("cancelled"), Outcome::Cancelled, false, 0, false},
      {"brews waiting for someone's approval",
       Product("pending", BuySummonCurrency, PurchaseCurrency::Fiat, {Reward(RewardType::item, 1, 1)}),
       Outcome::Pending, false, 0, false},
      {"brews bought for diamonds",
       Product("brews.diamonds", BuySummonCurrency, PurchaseCurrency::Diamonds,
               {Reward(RewardType::item, 1, 1), Reward(RewardType::diamond, 20)}),
       Outcome::PaidInTheGame, false, 0, false},
      {"an offer bought for diamonds", offer(PurchaseCurrency::Diamonds), Outcome::PaidInTheGame, false, 0, false},
  };
  // The days of the two daily packs, ten diamonds each, which come when they come and are not bought at the purchase.
  for (const auto& [id, serialId] : {std::pair{"week", 7}, std::pair{"mine", 4}}) {
    const auto pack = StaticData().rewardsPacksData->packs.emplace_back(MakeRef<PlayerRewardsPackData>());
    pack->id = id;
    pack->serialId = serialId;
    pack->tiers.push_back(MakeRef<PlayerRewardsTier>(PlayerRewards{Reward(RewardType::diamond, 10)}, 1));
  }
  InAppPurchaseService& service = Launch();
  int transaction = 0;
  for (const auto& c : cases) {
    PlayerData& saved = Me().Data();
    saved.didUseFiat = false;
    saved.diamondsPurchased = 0;
    saved.didPurchaseSummonTokens = false;
    ASSERT_FALSE(Me().HasPurchasedAnythingBefore()) << c.name;
    service.RegisterProduct(c.product);
    const int64_t diamonds = Me().Diamonds();
    switch (c.outcome) {
      case Outcome::Approved:
        store.receipts = {{"t" + std::to_string(++transaction), c.product->UniqueIdWithFallback(), 0}};
        store.onPurchaseApproved(store.receipts.front());
        EXPECT_THAT(store.receipts, IsEmpty()) << c.name << ": granted";
        break;
      case Outcome::Cancelled:
        store.onPurchaseFailed(c.product->UniqueIdWithFallback(), StoreFailure::CANCELLED);
        break;
      case Outcome::Pending:
        store.onPurchaseFailed(c.product->UniqueIdWithFallback(), StoreFailure::PENDING);
        break;
      case Outcome::PaidInTheGame:
        service.CompletePurchase(*c.product, Me());
        break;
    }
    EXPECT_EQ(saved.didUseFiat, c.paid) << c.name;
    EXPECT_EQ(saved.diamondsPurchased, c.diamondsBought) << c.name;
    EXPECT_EQ(saved.didPurchaseSummonTokens, c.brewsBought) << c.name;
    EXPECT_EQ(Me().HasPurchasedAnythingBefore(), c.paid) << c.name;
    if (c.outcome == Outcome::Approved) {
      // Counted beside the balance, never into it: the diamonds are the rewards' alone.
      EXPECT_EQ(Me().Diamonds() - diamonds, c.diamondsBought) << c.name;
    }
  }
}

TEST_F(StoreTest, AProductBoughtForTheGamesCurrencyIsPaidThenGrantedOrLeftAsItWas) {
  InAppPurchaseService& service = Launch();
  for (const PurchaseCurrency currency : {PurchaseCurrency::Gold, PurchaseCurrency::Diamonds}) {
    const std::string name(EnumName(currency));
    Me().SpendGold(static_cast<int32_t>(Me().Gold()), "Test");
    Me().SpendDiamonds(static_cast<int32_t>(Me().Diamonds()), "Test");
    const auto earn = [&](int32_t amount) {
      currency == PurchaseCurrency::Gold ? Me().AddGold(amount) : Me().AddDiamonds(amount);
    };
    // Priced at 50, it gives 20 diamonds.
    const Ref<IAPBase> pack =
        Product("pack." + name, PurchaseableItemTypes::BuySummonCurrency, currency, {Reward(RewardType::diamond, 20)});

    earn(49);
    EXPECT_FALSE(CurrencyPurchase::Buy(Me(), *pack, service)) << name << ": short by one";
    EXPECT_EQ(Me().Gold() + Me().Diamonds(), 49) << name << ": nothing taken, nothing given";

    earn(1);
    const std::optional<IAPBase::Rewards> given = CurrencyPurchase::Buy(Me(), *pack, service);
    ASSERT_TRUE(given) << name;
    EXPECT_EQ(given->size(), 1u) << name;
    EXPECT_EQ(Me().Gold(), 0) << name;
    EXPECT_EQ(Me().Diamonds(), 20) << name;
  }
  EXPECT_FALSE(CurrencyPurchase::Buy(Me(), *Gems(), service)) << "a product sold for money is the store's to sell";
  EXPECT_EQ(Me().Diamonds(), 20);
}

}  // namespace
}  // namespace velmora
