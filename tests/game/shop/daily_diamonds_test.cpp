/*
 * Exercises the daily diamonds packs from purchase to the last payout, on a settable clock, a fake
 * advert source and a fake store. Buy writes a pack into the static data and grants it to the
 * player as a reward; the manager then answers from the player's pack and the clock whether a tier
 * is due. The tests take tiers either through the player's CollectRewardPack or through
 * DailyDiamondsCollection, which also presents, saves and reports. The order of clock moves and
 * collections matters, because the next unlock is reckoned from the moment a tier is taken.
 */
#include "core/time/timestamps.h"
#include "game/data/consts/shop_consts.h"
#include "game/player/player_test.h"
#include "game/rewards/presentation/victory_presentation.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/shop/daily_diamonds/daily_diamonds_collection.h"
#include "game/shop/daily_diamonds/daily_diamonds_manager.h"
#include "game/shop/store/in_app_purchase_service.h"
#include "game/shop/store/store_product_data.h"
#include "support/fakes/fake_ads_manager.h"

namespace velmora {
namespace {

namespace DD = GameConsts::DailyDiamonds;

// A store whose catalogue the test writes, counting how often it is asked.
class FakePurchases : public IInAppPurchaseService {
 public:
  Task<bool> WaitForCatalogue() override { co_return started; }
  std::vector<Ref<IAPBase>> Products() const override { return {}; }
  Ref<IAPBase> Item(std::string_view id) const override {
    ++lookups;
    const auto found = items.find(std::string(id));
    return found != items.end() ? found->second : nullptr;
  }
  void RegisterProduct(Ref<IAPBase>) override {}
  bool StartPurchase(const Ref<IAPBase>&) override { return false; }
  void CompletePurchase(IAPBase&, Player&) override {}

  // Selling an id again replaces its entry with a new item, which lets a test change the type of a
  // product already in the catalogue.
  void Sell(const std::string& id, PurchaseableItemTypes type) {
    const auto data = MakeRef<StoreProductData>();
    data->id = id;
    data->type = type;
    items[id] = MakeRef<StoreItem>(data);
  }

  bool started = true;
  std::map<std::string, Ref<IAPBase>> items;
  mutable int lookups = 0;
};

class DailyDiamondsTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    base.itemsBaseData = {{FreeDailyItemType::DailyDiamonds, RewardType::diamond, 1, {0}}};
    manager = container.Create<DailyDiamondsManager>();
    manager->Initialize();
  }

  void TearDown() override { manager->Dispose(); }

  // A pack of the given tier days, with ten diamonds a tier, bought as the store grants it.
  void Buy(const std::string& id, int32_t serialId, std::vector<int32_t> days) {
    // The pack goes into the static data first because the reward below names it only by serial
    // id. The tiers are added through the shared Ref, so the stored pack gets them too.
    const auto pack = StaticData().rewardsPacksData->packs.emplace_back(MakeRef<PlayerRewardsPackData>());
    pack->id = id;
    pack->serialId = serialId;
    for (int32_t day : days)
      pack->tiers.push_back(MakeRef<PlayerRewardsTier>(PlayerRewards{Reward(RewardType::diamond, 10)}, day));
    Me().CollectReward(*Reward(RewardType::dailyPack, 1, serialId), "Purchase");
  }

  // Call it only while a pack is active. The stored timestamp is turned into local time so that it
  // can be compared with plain local midnights.
  DateTime NextUnlock() const { return LocalTimeFromTimestamp(manager->ActivePack()->nextUnlock); }

  FreeDailyItemsBaseData& base = Replace<FreeDailyItemsBaseData, FreeDailyItemsBaseData>();
  FakeAdsManager& ads = Replace<IAdsManager, FakeAdsManager>();
  FakePurchases& purchases = Replace<IInAppPurchaseService, FakePurchases>();
  Ref<DailyDiamondsManager> manager;
};

TEST_F(DailyDiamondsTest, APackPaysOnceADayByLocalMidnightsAndAMissedDayDelaysTheRest) {
  EXPECT_EQ(manager->CharacterId(), DD::CHARACTER_ID_NO_PACK);
  EXPECT_EQ(manager->CharacterAnimationType(), PartyAnimationType::Sleeping);
  const int& updates = Raises(manager->OnDailyDiamondsPackUpdated);

  // Four tiers take four collections: the instant one on the 13th unlocks day 1 on the 14th, day 1
  // taken on the 16th unlocks day 2 on the 17th, and day 2 taken on the 17th unlocks day 3 on the
  // 18th.
  Buy(DD::BASIC_PACK_ID, DD::BASIC_PACK_SERIAL_ID, {PlayerRewardsTier::INSTANT, 1, 2, 3});
  EXPECT_EQ(updates, 1);
  ASSERT_TRUE(manager->ActivePack());
  EXPECT_TRUE(manager->ArePackDiamondsReadyToCollect()) << "the instant tier waits for nobody";
  EXPECT_EQ(manager->CharacterId(), DD::CHARACTER_ID_BASIC_PACK);
  EXPECT_EQ(manager->CharacterAnimationType(), PartyAnimationType::MiningNoEquipment);

  Me().CollectRewardPack(DD::BASIC_PACK_ID);
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(NextUnlock(), DateTime(2024, 3, 14));
  clock.Set(DateTime(2024, 3, 13, 23, 59, 59, 999));
  EXPECT_FALSE(manager->ArePackDiamondsReadyToCollect());
  clock.Set(DateTime(2024, 3, 14));
  EXPECT_TRUE(manager->ArePackDiamondsReadyToCollect()) << "the unlock moment itself";

  // Day 1 is taken two days late: day 2 still comes, at the midnight after.
  clock.Set(DateTime(2024, 3, 16, 20));
  Me().CollectRewardPack(DD::BASIC_PACK_ID);
  EXPECT_EQ(NextUnlock(), DateTime(2024, 3, 17));
  EXPECT_FALSE(manager->ArePackDiamondsReadyToCollect());

  clock.Set(DateTime(2024, 3, 17, 0, 0, 1));
  Me().CollectRewardPack(DD::BASIC_PACK_ID);
  clock.Set(DateTime(2024, 3, 18, 8));
  Me().CollectRewardPack(DD::BASIC_PACK_ID);
  EXPECT_FALSE(manager->ActivePack()) << "the last day is collected";
  EXPECT_FALSE(manager->ArePackDiamondsReadyToCollect());
  EXPECT_EQ(manager->CharacterId(), DD::CHARACTER_ID_NO_PACK);
  EXPECT_EQ(manager->CharacterAnimationType(), PartyAnimationType::Sleeping);
}

TEST_F(DailyDiamondsTest, OnlyADailyDiamondsPackWithATierLeftIsActive) {
  const int& updates = Raises(manager->OnDailyDiamondsPackUpdated);
  Buy("supply", 9, {1, 2});
  EXPECT_EQ(updates, 0) << "not a diamonds pack";
  EXPECT_FALSE(manager->ActivePack());

  Buy(DD::PREMIUM_PACK_ID, DD::PREMIUM_PACK_SERIAL_ID, {1});
  EXPECT_EQ(manager->CharacterId(), DD::CHARACTER_ID_PREMIUM_PACK);
  manager->ActivePack()->nextUnlock = 0;
  EXPECT_TRUE(manager->ArePackDiamondsReadyToCollect()) << "no unlock time counts as past";

  // A kept pack whose tiers are all collected stays saved but is not active, here or after a restart.
  Me().GetDiamondsRewardPack()->shouldKeep = true;
  Me().CollectRewardPack(DD::PREMIUM_PACK_ID);
  // GetDiamondsRewardPack tells whether the save holds a pack, ActivePack whether one still has a
  // tier to give. With the single tier taken they must disagree, both now and after Reload.
  EXPECT_TRUE(Me().GetDiamondsRewardPack());
  EXPECT_FALSE(manager->ActivePack());
  Session().Reload();
  EXPECT_TRUE(Me().GetDiamondsRewardPack());
  EXPECT_FALSE(manager->ActivePack());
  EXPECT_EQ(manager->CharacterId(), DD::CHARACTER_ID_NO_PACK);
}

TEST_F(DailyDiamondsTest, ThePackIsReadAgainFromASavedGame) {
  Buy(DD::BASIC_PACK_ID, DD::BASIC_PACK_SERIAL_ID, {PlayerRewardsTier::INSTANT, 1});
  Me().CollectRewardPack(DD::BASIC_PACK_ID);
  // Reload must bring back both the progress and the unlock time: the instant tier stays taken,
  // leaving day 1 due at the midnight that begins the 14th.
  Session().Reload();
  ASSERT_TRUE(manager->ActivePack());
  EXPECT_EQ(NextUnlock(), DateTime(2024, 3, 14));
  EXPECT_EQ(manager->ActivePack()->GetNextRewardTier().day, 1);
}

TEST_F(DailyDiamondsTest, TheMineHasSomethingToCollectWhileTheFreeDiamondOrThePackIsReady) {
  EXPECT_TRUE(manager->IsReadyToCollectFromStructure()) << "the free diamond";
  // Counts one taking on the item data directly, with no view model or reward overlay. The first
  // taking is free and the second depends on an advert, so readiness now follows ads.isAdReady.
  manager->GetFreeDailyItemData()->OnItemCollected();
  EXPECT_FALSE(manager->IsReadyToCollectFromStructure()) << "no advert to watch";
  ads.isAdReady = true;
  EXPECT_TRUE(manager->IsReadyToCollectFromStructure()) << "the advert's diamond";
  // Uses up the advert's taking as well, so from here a true answer can come only from the pack.
  manager->GetFreeDailyItemData()->OnItemCollected();

  Buy(DD::BASIC_PACK_ID, DD::BASIC_PACK_SERIAL_ID, {PlayerRewardsTier::INSTANT, 1});
  EXPECT_TRUE(manager->IsReadyToCollectFromStructure()) << "the pack's instant diamonds";
  Me().CollectRewardPack(DD::BASIC_PACK_ID);
  EXPECT_FALSE(manager->IsReadyToCollectFromStructure()) << "both taken, the pack waits";
}

TEST_F(DailyDiamondsTest, TheStoreIsAskedForAPackUntilItSellsOneAndThenNotAgain) {
  purchases.started = false;
  // The basic pack is on sale with the right type, so the empty answer below can be due only to
  // started being false.
  purchases.Sell(DD::BASIC_PACK_ID, PurchaseableItemTypes::DailyDiamondsPack);
  const int before = purchases.lookups;
  EXPECT_FALSE(manager->GetDailyDiamondsIAP(DD::BASIC_PACK_ID).Get()) << "the store did not start";
  EXPECT_EQ(purchases.lookups, before);

  purchases.started = true;
  // An item of the wrong type under the right id must be refused without the refusal being
  // remembered; otherwise the replacement sold next would not be found.
  purchases.Sell(DD::PREMIUM_PACK_ID, PurchaseableItemTypes::BuyDiamonds);
  EXPECT_FALSE(manager->GetDailyDiamondsIAP(DD::PREMIUM_PACK_ID).Get()) << "not a daily pack";
  purchases.Sell(DD::PREMIUM_PACK_ID, PurchaseableItemTypes::DailyDiamondsPack);
  const Ref<IAPBase> premium = manager->GetDailyDiamondsIAP(DD::PREMIUM_PACK_ID).Get();
  ASSERT_TRUE(premium) << "an empty answer is asked again";
  EXPECT_EQ(premium->BundleId(), DD::PREMIUM_PACK_ID);

  const int lookups = purchases.lookups;
  EXPECT_EQ(manager->GetDailyDiamondsIAP(DD::PREMIUM_PACK_ID).Get(), premium);
  EXPECT_EQ(purchases.lookups, lookups);
}

// The mine pays a day that has come, presented, collected, saved and reported, and nothing before it or past the last.
TEST_F(DailyDiamondsTest, ADayThatHasComeIsPresentedCollectedSavedAndReportedOnce) {
  Buy(DD::BASIC_PACK_ID, DD::BASIC_PACK_SERIAL_ID, {PlayerRewardsTier::INSTANT, 1});
  // The test keeps its own Ref because the last collect still passes the pack after its final tier
  // is gone, when ActivePack no longer gives it.
  const Ref<PlayerRewardsPackData> pack = manager->ActivePack();
  ASSERT_TRUE(pack);
  VictoryPresentation presentation;
  const DailyDiamondsCollection::Services services{
      .presentation = presentation, .saves = Session(), .analytics = Analytics(), .time = clock};
  const auto collect = [&] { return DailyDiamondsCollection::CollectDay(Me(), *pack, "daily.basic", services); };

  EXPECT_TRUE(collect()) << "the instant tier";
  EXPECT_TRUE(presentation.IsPlaying());
  EXPECT_TRUE(Me().HasUncollectedRewards()) << "kept as earned until collected";
  EXPECT_EQ(pack->GetNextRewardTier().day, 1);
  // The count starts from 0, so the purchase itself made no save of this kind. Of the four collect
  // calls two are refused, and the total ends at 2.
  EXPECT_EQ(Session().foregroundSaves, 1);

  EXPECT_FALSE(collect()) << "day 1 comes at midnight";
  clock.Set(DateTime(2024, 3, 14));
  EXPECT_TRUE(collect());
  EXPECT_FALSE(collect()) << "no day left";
  EXPECT_EQ(Session().foregroundSaves, 2);
  // The instant tier is reported as day -1.
  EXPECT_THAT(Analytics().CallsOf("ReportDailyRewardCollect"),
              ElementsAre("ReportDailyRewardCollect(daily.basic, -1)", "ReportDailyRewardCollect(daily.basic, 1)"));
}

}  // namespace
}  // namespace velmora
