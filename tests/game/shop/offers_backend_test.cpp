#include "core/time/timestamps.h"
#include "game/data/game_static_data_container.h"
#include "game/data/offers/offer_data.h"
#include "game/save/i_purchased_offers.h"
#include "game/shop/offers/offers_backend_services.h"
#include "game/shop/offers/offers_view_model.h"
#include "support/backend_test.h"
#include "support/fakes/fake_analytics_manager.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class OffersBackendTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    SignInAndLogIn();
  }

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
  for (int i = 0; i < 3; ++i) purchases.IncrementPurchaseCount("full");
  for (int i = 0; i < 4; ++i) purchases.IncrementPurchaseCount("over");
  for (int i = 0; i < 5; ++i) purchases.IncrementPurchaseCount("unlimited");
  purchases.IncrementPurchaseCount("left");

  EXPECT_THAT(FetchedIds(), ElementsAre("unlimited", "left")) << "bought beyond its limit is bought up as well";
  const auto fetched = Loop().Await(Get<IOffersBackendServices>().GetOffers());
  ASSERT_TRUE(fetched.IsOk());
  const OfferData& left = *fetched.Value().back();
  EXPECT_EQ(left.id, "remote.bundle.5");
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

}  // namespace
}  // namespace velmora
