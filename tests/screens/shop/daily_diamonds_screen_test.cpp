/*
 * Plays the diamond mine's screen from the kingdom at two screen sizes, through the life of a
 * pack: offered, bought, collected day by day and finished. Each test opens the screen by its
 * building, then compares what is drawn with the card's model and with the player's save.
 * Purchases are written straight into the save, and time is moved by the driver, so the screen has
 * to notice both. The model obtained early in a test is kept and asked again after later steps.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/time/timestamps.h"
#include "engine/scene/scene_manager.h"
#include "game/data/consts/shop_consts.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/shop/daily_diamonds/daily_diamonds_manager.h"
#include "screens/shop/daily_diamonds/daily_diamonds_views.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

namespace DD = GameConsts::DailyDiamonds;

// In the evening, so that the first day of a pack comes three hours later at midnight.
class DailyDiamondsScreenTest : public ScreenTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  DailyDiamondsScreenTest() : ScreenTest(DateTime(2027, 1, 11, 21, 0, 0), GetParam().first, GetParam().second) {}

  void SetUp() override {
    StartNewPlayer();
    LoadScene("KingdomScene");
    driver.Run(1);
  }

  // From the kingdom's building, as a player does.
  void Open() {
    driver.Tap("diamond_mine/button");
    driver.Wait("\"DIAMOND MINE\"");
    driver.Run(0.5);
  }

  // What the store's grant of the pack does.
  void Buy(int32_t serialId) {
    Me().AddRewardsPack(PlayerRewardsPackData::CreatePack(serialId, 0));
    driver.Run(0.5);
  }

  // The card's model, as the screen's provider gives it.
  Ref<IDailyDiamondsPackItemViewModel> Model(const std::string& packId) {
    // Without an open screen there is no provider to ask, and the result is null; the callers open
    // the screen first.
    const auto view = driver.GetEngine().Scenes().FindFirst<DailyDiamondsScreenView>(Search::IncludeInactive);
    if (!view) return nullptr;
    auto task = view->ViewModel().PackModel(packId);
    // The task needs some frames to finish before its result is read.
    driver.Run(0.1);
    return task.Get();
  }

  int32_t Diamonds() const { return Me().Data().diamonds; }
};

TEST_P(DailyDiamondsScreenTest, ThePacksForSaleStandBasicThenPremiumAndOnlyThePremiumIsTheBestOffer) {
  Open();
  TakePicture(driver, "daily_diamonds_offers_" + std::to_string(GetParam().first));
  EXPECT_TRUE(driver.Sees("basicPack/box/packTitle/flagText"));
  EXPECT_TRUE(driver.Sees("\"BASIC\""));
  EXPECT_TRUE(driver.Sees("\"PREMIUM\""));
  EXPECT_TRUE(driver.Sees("premiumPack/box/best"));
  EXPECT_FALSE(driver.Sees("basicPack/box/best"));
  EXPECT_FALSE(driver.Sees("activePack"));
  EXPECT_TRUE(driver.Sees("\"$4.99\"") && driver.Sees("\"$14.99\""));
  // The keeper sleeps while no pack is bought.
  EXPECT_TRUE(driver.Sees("sleeping"));

  const auto basic = Model(DD::BASIC_PACK_ID);
  const auto premium = Model(DD::PREMIUM_PACK_ID);
  ASSERT_TRUE(basic && premium);
  // The other tests rely on this: a model held from before a collection must report the state
  // after it.
  EXPECT_EQ(basic, Model(DD::BASIC_PACK_ID)) << "one model a pack";
  EXPECT_EQ(std::tuple(basic->IsPremiumPack(), basic->GetInitialRewardsAmount(), basic->GetSecondTierRewardsAmount()),
            std::tuple(false, 150, 30));
  EXPECT_EQ(
      std::tuple(premium->IsPremiumPack(), premium->GetInitialRewardsAmount(), premium->GetSecondTierRewardsAmount()),
      std::tuple(true, 500, 100));
  EXPECT_FALSE(basic->IsPackActive());
}

TEST_P(DailyDiamondsScreenTest, ABoughtPackPaysItsInstantDiamondsThenOneDayAtEachMidnightAndNeverEarly) {
  Open();
  Buy(DD::BASIC_PACK_SERIAL_ID);
  EXPECT_FALSE(driver.Sees("\"PREMIUM\"")) << "only the bought pack is left";
  EXPECT_FALSE(driver.Sees("sleeping"));
  const auto basic = Model(DD::BASIC_PACK_ID);
  EXPECT_TRUE(basic->IsPackActive() && basic->IsPackReadyToCollect());
  EXPECT_EQ(basic->ResolvePackTitleText(), "INSTANT DIAMONDS!");
  EXPECT_EQ(basic->GetCurrentTierRewardsAmount(), 150);
  EXPECT_FALSE(Model(DD::PREMIUM_PACK_ID)->IsPackActive());
  TakePicture(driver, "daily_diamonds_bought_" + std::to_string(GetParam().first));

  // Read after the purchase, so the 150 gained below can come only from collecting.
  const int32_t before = Diamonds();
  driver.Tap("\"COLLECT!\"");
  driver.Wait("\"Tap to collect\"");
  driver.Run(2);
  driver.Tap("\"Tap to collect\"");
  driver.Run(1);
  EXPECT_EQ(Diamonds(), before + 150);
  EXPECT_TRUE(basic->IsWaitingToCollect());
  EXPECT_EQ(basic->ResolvePackTitleText(), "DAY 1/30");
  EXPECT_EQ(basic->GetCurrentTierRewardsAmount(), 30);
  // The pack is bought shortly after 21:00, so midnight is 3 * 3600 = 10800 seconds away; the
  // margin of 30 covers the time the test has already run.
  EXPECT_NEAR(basic->NextUnlock(), 3 * 3600, 30) << "midnight";
  EXPECT_TRUE(driver.Sees("\"Need More Diamonds?\""));
  EXPECT_FALSE(driver.Sees("\"COLLECT!\""));
  TakePicture(driver, "daily_diamonds_waiting_" + std::to_string(GetParam().first));

  // A press before midnight changes nothing.
  basic->CollectPack();
  driver.Run(1);
  EXPECT_EQ(Diamonds(), before + 150);
  // Tier 0 is the instant payment and tier 1 the first day, which the early press must leave
  // uncollected.
  EXPECT_FALSE(Me().GetRewardPack(DD::BASIC_PACK_ID)->tiers.at(1)->didCollect);

  // At midnight the card turns ready by itself.
  driver.Skip(TimeSpan::FromHours(3));
  driver.Run(2);
  EXPECT_TRUE(basic->IsPackReadyToCollect());
  EXPECT_TRUE(driver.Sees("\"COLLECT!\""));
  driver.Tap("\"COLLECT!\"");
  driver.Wait("\"Tap to collect\"");
  driver.Run(2);
  driver.Tap("\"Tap to collect\"");
  driver.Run(1);
  // 150 at once and 30 for the first day make 180; the title then moves on to the second day.
  EXPECT_EQ(Diamonds(), before + 180);
  EXPECT_EQ(basic->ResolvePackTitleText(), "DAY 2/30");
}

TEST_P(DailyDiamondsScreenTest, TheLastDayEndsThePackAndTheMineOffersBothAgain) {
  Open();
  Buy(DD::PREMIUM_PACK_SERIAL_ID);
  const Ref<PlayerRewardsPackData> pack = Me().GetRewardPack(DD::PREMIUM_PACK_ID);
  // Marks every tier but the last as collected. Writing i + 1 < size rather than i < size - 1
  // keeps an empty list from wrapping around.
  for (size_t i = 0; i + 1 < pack->tiers.size(); ++i) pack->tiers[i]->didCollect = true;
  // Zero lies in the past, so the remaining day can be collected without waiting for midnight.
  pack->nextUnlock = 0;
  // The save was changed behind the open screen, so it is closed and opened again to show the last
  // day.
  driver.Tap("closeButton");
  driver.Run(1);
  Open();
  const auto premium = Model(DD::PREMIUM_PACK_ID);
  EXPECT_EQ(premium->ResolvePackTitleText(), "DAY 30/30");
  driver.Tap("\"COLLECT!\"");
  driver.Wait("\"Tap to collect\"");
  driver.Run(2);
  driver.Tap("\"Tap to collect\"");
  driver.Run(1);
  // Collecting the last tier removes the pack from the save itself, which is what brings back both
  // offers and the sleeping keeper.
  EXPECT_FALSE(Me().GetRewardPack(DD::PREMIUM_PACK_ID)) << "a pack with nothing left goes";
  EXPECT_FALSE(premium->IsPackActive());
  EXPECT_TRUE(driver.Sees("\"BASIC\"") && driver.Sees("\"PREMIUM\""));
  EXPECT_TRUE(driver.Sees("sleeping"));
}

// Width and height of the screen; the width also goes into the picture names, so the two runs do
// not overwrite each other's.
INSTANTIATE_TEST_SUITE_P(Sizes, DailyDiamondsScreenTest, testing::Values(std::pair{750, 1334}, std::pair{720, 1600}));

}  // namespace
}  // namespace velmora
