/*
 * Fetches the shop's backend offers in two ways: from replies scripted by a test, and from the
 * server that InstallServer puts into the container. The scripted half first asks the backend
 * service, which filters the reply by the purchase record and fills in what the reply leaves out,
 * and then the offers view model, which decides when a fetch is due and announces its lists. Both
 * fixtures sign the player in before a test body runs. The calls that the scripted server received
 * tell whether a refresh fetched or kept what it had.
 */
#include "core/time/timestamps.h"
#include "game/backend/i_firebase_manager.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/offers/offer_data.h"
#include "game/heroes/character.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/i_purchased_offers.h"
#include "game/shop/offers/offers_backend_services.h"
#include "game/shop/offers/offers_view_model.h"
#include "server/install_server.h"
#include "support/backend_test.h"
#include "support/fakes/fake_analytics_manager.h"
#include "support/fakes/fake_session.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class OffersBackendTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    SignInAndLogIn();
  }

  // A maxPurchaseAmount of 0 sets no limit. The reply names no start or end, so a test that needs
  // the offer on sale adds startTime and endTime itself. The id becomes the offer's uniqueId,
  // while bundleId is the same for all offers made here and becomes OfferData::id.
  static Json Offered(const std::string& id, int32_t maxPurchaseAmount) {
    return {{"id", id},
            {"bundleId", "remote.bundle.5"},
            {"displayName", "Hoard"},
            {"tier", 5},
            {"analyticsId", "hoard-" + id},
            {"maxPurchaseAmount", maxPurchaseAmount},
            {"rewards", Json::array({{{"rewardType", "gold"}, {"amount", 5000}}})},
            {"layout", {{"type", ""}}}};
  }

  std::vector<std::string> FetchedIds() {
    const auto fetched = Loop().Await(Get<IOffersBackendServices>().GetOffers());
    EXPECT_TRUE(fetched.IsOk());
    std::vector<std::string> ids;
    for (const Ref<OfferData>& offer : fetched.IsOk() ? fetched.Value() : std::vector<Ref<OfferData>>{})
      ids.push_back(offer->uniqueId);
    return ids;
  }
};

TEST_F(OffersBackendTest, AnOfferBoughtAsOftenAsItAllowsOrMoreIsNotListedAndEachIsReportedOnce) {
  server->Reply(
      "offers-offerInstance-get",
      {{"offers", Json::array({Offered("full", 3), Offered("over", 3), Offered("unlimited", 0), Offered("left", 2)})},
       {"userCoreSegment", "whales"}});
  IPurchasedOffers& purchases = Get<IPurchasedOffers>();
  // Against the limits in the reply, full stands at 3 of 3 and over at 4 of 3, so both drop out.
  // Unlimited stays after 5 purchases because its limit is 0, and left stays with 1 of 2.
  for (int i = 0; i < 3; ++i) purchases.IncrementPurchaseCount("full");
  for (int i = 0; i < 4; ++i) purchases.IncrementPurchaseCount("over");
  for (int i = 0; i < 5; ++i) purchases.IncrementPurchaseCount("unlimited");
  purchases.IncrementPurchaseCount("left");

  EXPECT_THAT(FetchedIds(), ElementsAre("unlimited", "left")) << "bought beyond its limit is bought up as well";
  // This is a second fetch after the one in FetchedIds. Reports made anew on each fetch would come
  // to 4 for the two listed offers, so the count of 2 below shows that the second fetch repeats
  // none.
  const auto fetched = Loop().Await(Get<IOffersBackendServices>().GetOffers());
  ASSERT_TRUE(fetched.IsOk());
  const OfferData& left = *fetched.Value().back();
  EXPECT_EQ(left.id, "remote.bundle.5");
  // The reply carries no currency, condition, stage or popup type. These are filled in on the
  // client's side, and the stage is the one in the static data.
  EXPECT_EQ(left.currency, PurchaseCurrency::Fiat);
  EXPECT_EQ(left.conditionType, OfferConditionType::StageCompleted);
  EXPECT_EQ(left.stageCondition, Get<GameStaticDataContainer>().BackendOffersStageToUnlock());
  EXPECT_EQ(left.popupType, OfferPopupType::Both);
  EXPECT_EQ(left.rewards.size(), 1u);
  EXPECT_TRUE(left.IsBackendOffer());
  EXPECT_EQ(Get<FakeAnalyticsManager>().Count("ReportOfferReceived"), 2) << "once for each, over two fetches";
  EXPECT_EQ(Get<FakeAnalyticsManager>().Count("UpdateUserCoreSegment"), 2);
}

TEST_F(OffersBackendTest, TheOffersAreFetchedAgainAfterTenMinutesOrAtOnceWhenOneIsBoughtUp) {
  Json offer = Offered("x", 1);
  // The window opened 1000 ms ago and closes in 86'400'000 ms, one day, so the offer is on sale
  // from the first refresh and does not run out during the test.
  offer["startTime"] = ToTimestamp(clock.Now()) - 1000;
  offer["endTime"] = ToTimestamp(clock.Now()) + 86'400'000;
  server->Reply("offers-offerInstance-get", {{"offers", Json::array({offer})}});
  OffersViewModel& offers = Get<OffersViewModel>();
  const auto refresh = [&] {
    offers.Refresh();
    Settle();
  };
  refresh();
  EXPECT_EQ(server->Calls("offers-offerInstance-get").size(), 1u);
  ASSERT_TRUE(offers.RegisteredOffer("x"));
  EXPECT_TRUE(offers.RegisteredOffer("x")->Data().IsBackendOffer());

  refresh();
  EXPECT_EQ(server->Calls("offers-offerInstance-get").size(), 1u) << "kept for ten minutes";
  // The limit is 1, so one purchase buys it up. The test has not advanced the clock by ten
  // minutes, which leaves the purchase as the reason for the second call.
  Get<IPurchasedOffers>().IncrementPurchaseCount("x");
  refresh();
  EXPECT_EQ(server->Calls("offers-offerInstance-get").size(), 2u) << "bought up: dropped and fetched at once";
  EXPECT_FALSE(offers.RegisteredOffer("x"));

  clock.Advance(TimeSpan::FromMinutes(OffersViewModel::REFRESH_BACKEND_DELAY_MINUTES));
  refresh();
  EXPECT_EQ(server->Calls("offers-offerInstance-get").size(), 3u);
}

TEST_F(OffersBackendTest, ARefreshAskedForWhileOneAwaitsTheBackendIsDroppedAndTheRunningOneReadsWhatChanged) {
  Json offer = Offered("x", 0);
  offer["startTime"] = ToTimestamp(clock.Now()) - 1000;
  offer["endTime"] = ToTimestamp(clock.Now()) + 86'400'000;
  server->Reply("offers-offerInstance-get", {{"offers", Json::array({offer})}});
  OffersViewModel& offers = Get<OffersViewModel>();
  // The handler is not removed again, so it holds the counter by shared pointer and cannot be left
  // with a reference to a local that has gone.
  const auto counted = std::make_shared<int32_t>(0);
  offers.OnShopOffersRefreshed.Add([counted](const std::vector<CategorizedOffers>&) { ++*counted; });
  const int32_t& lists = *counted;

  offers.Refresh();
  EXPECT_EQ(lists, 1) << "the game's own offers while the backend answers";
  offers.Refresh();
  offers.Refresh();
  EXPECT_EQ(lists, 1) << "dropped while the backend's answer is awaited";
  Settle();
  EXPECT_EQ(lists, 2) << "once more with the backend's offers, and no more";
  EXPECT_EQ(server->Calls("offers-offerInstance-get").size(), 1u);
  ASSERT_TRUE(offers.RegisteredOffer("x"));

  // The backend's answer is still fresh, so this refresh lists once, from 2 to 3, and not twice as
  // the first one did.
  offers.Refresh();
  Settle();
  EXPECT_EQ(lists, 3) << "a refresh after the answer runs";
}

TEST_F(OffersBackendTest, AFailedFetchIsAFailureWithNoOffers) {
  server->Refuse("offers-offerInstance-get", "The backend refused.");
  const auto fetched = Loop().Await(Get<IOffersBackendServices>().GetOffers());
  EXPECT_FALSE(fetched.IsOk());
  TakeErrors();
}

// The server's own offer of the fortnight gives the orbs of the player's strongest hero, and a tome of that hero's
// class, however its authored placeholders read.
class ShippedOffersTest : public TestGame {
 protected:
  // The server is installed in the constructor so that it is in the container before SetUp asks
  // for the Firebase manager.
  ShippedOffersTest() { InstallServer(container); }
  void SetUp() override {
    TestGame::SetUp();
    IFirebaseManager& client = Get<IFirebaseManager>();
    Loop().Await(client.AuthenticateAnonymously());
    // The session takes the id given by the sign-in. The new game has to be started before Login,
    // which is handed the session's player, and the frames after it give the login time to finish.
    Get<FakeSession>().userId = client.UserId();
    Get<FakeSession>().StartNewGame();
    client.Login(Get<FakeSession>().LocalPlayer());
    Loop().RunFrames(20);
  }
};

TEST_F(ShippedOffersTest, TheFortnightsOfferGivesTheOrbsOfTheStrongestHeroAndATomeOfItsClass) {
  constexpr int32_t WEAK = 1, STRONG = 2, STRONGER = 3;
  Player& player = *Get<FakeSession>().LocalPlayer();
  player.AddCharacterToPlayer(MakeRef<Character>(WEAK, 1));
  player.AddCharacterToPlayer(MakeRef<Character>(STRONG, 30));
  const auto fetched = Loop().Await(Get<IOffersBackendServices>().GetOffers());
  ASSERT_TRUE(fetched.IsOk());
  ASSERT_EQ(fetched.Value().size(), 1u);
  const std::vector<Ref<PlayerReward>>& rewards = fetched.Value().front()->rewards;
  const auto orbs = std::ranges::find(rewards, RewardType::evoItem, &PlayerReward::rewardType);
  const auto tome = std::ranges::find_if(
      rewards, [](const Ref<PlayerReward>& reward) { return ConsumableItemSystem::IsTomeItem(reward->itemId); });
  ASSERT_NE(orbs, rewards.end());
  ASSERT_NE(tome, rewards.end());
  EXPECT_EQ((*orbs)->itemId, STRONG);
  const int32_t classId = DataLoader::GetCharactersBaseDataByID(STRONG)->classId;
  const auto heroClass = std::ranges::find(DataLoader::GetCharactersClassData(), classId, &CharacterClassData::id);
  ASSERT_NE(heroClass, DataLoader::GetCharactersClassData().end());
  EXPECT_EQ(ConsumableItemSystem::ItemIdToTomeClassAndType((*tome)->itemId).second, (*heroClass)->tomeClass);

  // The choice sticks to the offer's group: fetched again after a stronger hero joined, it is the same.
  player.AddCharacterToPlayer(MakeRef<Character>(STRONGER, 60));
  const auto again = Loop().Await(Get<IOffersBackendServices>().GetOffers());
  ASSERT_TRUE(again.IsOk());
  EXPECT_EQ(
      std::ranges::find(again.Value().front()->rewards, RewardType::evoItem, &PlayerReward::rewardType)->Get()->itemId,
      STRONG);
}

}  // namespace
}  // namespace velmora
