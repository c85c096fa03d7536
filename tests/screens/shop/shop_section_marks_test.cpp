#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "engine/scene/scene_manager.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/shop/live_sale_data.h"
#include "game/shop/sales/player_sales_manager.h"
#include "journeys/late_kingdom_test.h"
#include "screens/shop/offers/bonus_offer.h"
#include "screens/shop/shop/brews_tab_view.h"
#include "screens/shop/shop/shop_panel.h"
#include "screens/shop/shop_sections.h"

namespace velmora {
namespace {

// The shop's sections, opened from the top bar's diamonds by the late player, who has never bought anything.
class ShopSectionMarksTest : public InTheLateKingdom<> {
 protected:
  void SetUp() override { OpenTheKingdomAndCloseItsGreetings(); }

  void OpenTheShop() {
    driver.Tap("KingdomScene/topPanel/Node/rtl/Diamond/pill");
    driver.Wait("\"Chest of the Week\"");
    driver.Run(1);
  }

  ShopPanel& Panel(ShopPanelTypes type) { return ShopSection(driver, type); }
  bool Marked(ShopPanelTypes type) {
    const Weak<BonusOffer>& mark = Panel(type).GetBonusOffer();
    EXPECT_TRUE(mark) << "every section has its place for the mark";
    return mark && mark->IsShown();
  }
};

// The mark of a first purchase stands on the title of the sections sold for money, the diamonds and the brews, and on
// none of those paid in gold or diamonds; the first pack of diamonds bought takes it away while the shop is open.
TEST_F(ShopSectionMarksTest, TheSectionsSoldForMoneyBearTheFirstPurchaseMarkUntilThePlayerBuys) {
  ASSERT_FALSE(Me().HasPurchasedAnythingBefore());
  OpenTheShop();
  EXPECT_TRUE(Marked(ShopPanelTypes::Diamonds));
  EXPECT_TRUE(Marked(ShopPanelTypes::SummonCurrency));
  for (const ShopPanelTypes type :
       {ShopPanelTypes::Coins, ShopPanelTypes::Items, ShopPanelTypes::Orbs, ShopPanelTypes::Artifacts}) {
    EXPECT_FALSE(Marked(type)) << static_cast<int>(type);
  }
  const SceneObject& mark = *Panel(ShopPanelTypes::Diamonds).Object().Find("title/bonusOffer");
  EXPECT_TRUE(mark.IsActive()) << "on the section's title";
  driver.Tap("brewsTab");
  driver.Run(1);
  const auto brewsTab = driver.GetEngine().Scenes().FindAll<BrewsTabView>();
  ASSERT_EQ(brewsTab.size(), 1u);
  EXPECT_FALSE(brewsTab.front()->IsEmpty());
  driver.Tap("diamondsTab");
  driver.Run(1);

  driver.Tap("\"$1.99\"");
  driver.Wait("sheetBuy");
  driver.Tap("sheetBuy");
  driver.Gone("sheetBuy");
  driver.Run(2);
  ASSERT_TRUE(Me().HasPurchasedAnythingBefore());
  EXPECT_FALSE(Marked(ShopPanelTypes::Diamonds));
  EXPECT_FALSE(Marked(ShopPanelTypes::SummonCurrency));
}

// A running sale's countdown on a section takes the place of the mark, which comes back when the sale ends.
TEST_F(ShopSectionMarksTest, ASectionsLiveSaleHidesTheMarkUntilItEnds) {
  const int64_t now = ToTimestamp(GetContainer().Resolve<ITimeProvider>().Now());
  const auto item =
      MakeRef<SaleData>(SaleData{"", PurchaseableItemTypes::BuyDiamonds, SaleType::DiamondsSale, 3, 0, 0, 0});
  Me().SalesManager().LoadLiveSales({MakeRef<LiveSaleData>(
      LiveSaleData{"sale.short", "Fair", "#7A2450", 0, true, now - 3'600'000, now + 5'000, {item}})});
  OpenTheShop();
  ShopPanel& diamonds = Panel(ShopPanelTypes::Diamonds);
  ASSERT_TRUE(diamonds.Object().Find("saleTimer")->IsActiveSelf());
  EXPECT_FALSE(Marked(ShopPanelTypes::Diamonds));
  EXPECT_TRUE(Marked(ShopPanelTypes::SummonCurrency)) << "a section without the sale keeps its mark";

  driver.Skip(TimeSpan::FromSeconds(10));
  driver.Run(2);
  ASSERT_FALSE(diamonds.Object().Find("saleTimer")->IsActiveSelf());
  EXPECT_TRUE(Marked(ShopPanelTypes::Diamonds));
}

}  // namespace
}  // namespace velmora
