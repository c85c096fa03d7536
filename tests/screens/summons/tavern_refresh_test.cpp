/*
 * Plays the paid refresh of the tavern's supplies as a late-game player, through the shop's own
 * button. A tap opens an alert dialog with the offer, and the test then accepts or dismisses it on
 * the dialog object. Diamonds and the count of used resets are compared before and after.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene_manager.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_tavern_data.h"
#include "game/shop/shop/shop_panel_types.h"
#include "journeys/late_kingdom_test.h"
#include "screens/shop/summons/tavern_refresh_panel.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// A late player in the shop's tavern tab, at its top, where the supplies' refresh stands above the offers.
class TavernRefreshTest : public InTheLateKingdom<> {
 protected:
  void SetUp() override {
    OpenTheKingdom(0);
    MapScreensManager::Instance()->ShowShop(ShopPanelTypes::OrbsTabOffers);
    driver.Wait("refreshSupplies");
    driver.Run(0.5);
  }
  PlayerTavernData& Tavern() const { return *Me().Data().tavernData; }
  // The balance is the difference of two stored counters, so a payment may show in either of them.
  int64_t Diamonds() const { return Me().Data().diamonds - Me().Data().diamondsSpent; }
  TavernRefreshPanel& Panel() const {
    return *driver.GetEngine().Scenes().FindFirst<TavernRefreshPanel>(Search::IncludeInactive);
  }
};

TEST_F(TavernRefreshTest, EachOfTheThreeRefreshesCostsFiveMoreAndAFourthIsRefused) {
  ASSERT_GT(Tavern().SecondsToRefresh(), 0);
  const struct {
    int32_t used;
    const char* offer;
    // The cost is 5 * (used + 1) and the offer counts down 3 - used, so the three accepted
    // refreshes cost 30 diamonds altogether.
    int32_t cost;
  } steps[] = {{0, "*(3 times remaining)", 5}, {1, "*(2 times remaining)", 10}, {2, "*(1 times remaining)", 15}};
  for (const auto& step : steps) {
    ASSERT_EQ(Tavern().resetsUsed, step.used);
    const int64_t before = Diamonds();
    driver.Tap("refreshSupplies");
    driver.Wait(std::string("\"") + step.offer + "\"");
    // The tap has only opened the offer; accepting it is what takes the diamonds and raises the
    // count.
    Panel().AlertDialog()->DiamondsAccepted();
    driver.Run(0.5);
    EXPECT_EQ(Diamonds(), before - step.cost) << step.used;
    EXPECT_EQ(Tavern().resetsUsed, step.used + 1);
  }
  const int64_t before = Diamonds();
  driver.Tap("refreshSupplies");
  // With the resets used up, the same button brings a refusal instead of an offer.
  driver.Wait("\"My lord, I can no longer refresh the supplies today.\"");
  EXPECT_EQ(Diamonds(), before);
  EXPECT_EQ(Tavern().resetsUsed, 3);
}

TEST_F(TavernRefreshTest, ADeclinedRefreshCostsNothing) {
  const int64_t before = Diamonds();
  driver.Tap("refreshSupplies");
  driver.Wait("\"*(3 times remaining)\"");
  Panel().AlertDialog()->Dismiss(false);
  driver.Run(0.5);
  EXPECT_EQ(Diamonds(), before);
  EXPECT_EQ(Tavern().resetsUsed, 0);
}

}  // namespace
}  // namespace velmora
