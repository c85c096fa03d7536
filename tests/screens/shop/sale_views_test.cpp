/*
 * Puts live sales into the late player's sales manager and checks what the kingdom then shows of
 * them: the sale button, the offer popup and the timer on the shop's diamonds section. The button
 * follows the loaded sales through the offers view model, while the popup is handed its sale
 * directly by the active scene's controller. Sale times are built from the game's own clock, so
 * skipping the driver ahead is enough to end one. Showings are checked through the analytics log,
 * closings through a signal of the scene.
 */
#include <gmock/gmock.h>

#include <memory>

#include "core/signals/signal_bus.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene_manager.h"
#include "game/player/player.h"
#include "game/session/signals/general_signals.h"
#include "game/shop/live_sale_data.h"
#include "game/shop/offers/offers_view_model.h"
#include "game/shop/sales/player_sales_manager.h"
#include "journeys/late_kingdom_test.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "screens/shop/offers/offer_screen.h"
#include "screens/shop/offers/offers_bubble_view.h"
#include "screens/shop/shop/shop_panel.h"

namespace velmora {
namespace {

class SaleViewsTest : public InTheLateKingdom<> {
 protected:
  void SetUp() override { OpenTheKingdomAndCloseItsGreetings(); }

  // A sale of the type running for a day, on a kind of item whose sale adds what the type gives by default.
  Ref<LiveSaleData> Sale(SaleType type, int32_t saleAmount = 0) {
    const int64_t now = ToTimestamp(GetContainer().Resolve<ITimeProvider>().Now());
    const auto item = MakeRef<SaleData>(SaleData{"", PurchaseableItemTypes::BuyDiamonds, type, 3, 0, 0, saleAmount});
    // In milliseconds, the sale began one hour ago and ends 24 hours from now, so it is already
    // running when loaded. The type in its id keeps the sales of different types apart.
    return MakeRef<LiveSaleData>(LiveSaleData{
        "sale." + std::string(ToString(type)), "Fair", "#7A2450", 0, true, now - 3'600'000, now + 86'400'000, {item}});
  }

  // Counts by searching the log's text, and a log that can't be read counts as zero. The total
  // covers the whole log, so callers compare it with an earlier count.
  static int SalesShown() {
    const std::string reported = Files::Read(Folders::Data() / "logs" / "analytics-product.jsonl").ValueOr("");
    int count = 0;
    for (size_t at = reported.find("SaleShown"); at != std::string::npos; at = reported.find("SaleShown", at + 1))
      ++count;
    return count;
  }

  template <class T>
  T& Only() {
    // Hidden objects are found too, which leaves it to the test to check whether they are active.
    // A second match fails the test but still returns the first; with no match, at(0) throws.
    const auto found = driver.GetEngine().Scenes().FindAll<T>(Search::IncludeInactive);
    EXPECT_EQ(found.size(), 1u);
    return *found.at(0);
  }
};

TEST_F(SaleViewsTest, TheSalesButtonAndPanelShowTheGoodsOfTheSalesType) {
  const struct {
    SaleType type;
    const char* buttonIcon;
    const char* goods;
    bool tellsAddedValue;
  } cases[] = {
      {SaleType::DiamondsSale, "icons/currencies/diamond", "goodsOfDiamonds", true},
      {SaleType::DoubleChests, "icons/chests/closed@legendary+icons/chests/badges/all", "goodsOfChests", false},
      {SaleType::DoubleOrbs, "icons/items/orb@rare", "goodsOfOrbs", true},
      {SaleType::StarterSale, "icons/currencies/diamond", "goodsOfStarter", false},
      {SaleType::BrewSale, "icons/items/brew@king", "goodsOfBrews", true},
  };
  // Taken before the loop so that earlier reports don't matter: if the log already held 2, the
  // five cases would expect 3 to 7.
  int shown = SalesShown();
  for (const auto& entry : cases) {
    SCOPED_TRACE(ToString(entry.type));
    const Ref<LiveSaleData> sale = Sale(entry.type);
    Me().SalesManager().LoadLiveSales({sale});
    GetContainer().Resolve<IOffersViewModel>().Refresh();
    driver.Run(1);

    SaleHudButton& button = Only<SaleHudButton>();
    ASSERT_TRUE(button.Object().IsActive());
    const SpriteRef& icon = button.Object().Find("buttonIcon")->Get<engine::Image>()->GetSprite();
    // Stops here on a missing sprite, which the next line would dereference.
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Address(), entry.buttonIcon);

    driver.GetContainer()
        .Resolve<engine::SceneManager>()
        .ActiveScene()
        ->GetContainer()
        .Resolve<IOfferScreenUIController>()
        .ShowSale(sale);
    driver.Wait("\"Fair\"");
    SalePanel& panel = Only<SalePanel>();
    // Exactly one of the six groups may be on, and goodsOfNone is off for every type here. The
    // std::string makes the comparison one of text, not of pointers.
    for (const char* goods :
         {"goodsOfNone", "goodsOfDiamonds", "goodsOfChests", "goodsOfOrbs", "goodsOfStarter", "goodsOfBrews"})
      EXPECT_EQ(panel.Object().Find(goods)->IsActiveSelf(), std::string(goods) == entry.goods) << goods;
    EXPECT_EQ(panel.Object().Find("saleText")->IsActiveSelf(), entry.tellsAddedValue);
    EXPECT_EQ(SalesShown(), ++shown) << "each showing is reported";
    driver.Tap("offerScreen/window/closeButton");
    // Every case's sale is called "Fair", so the old popup must be gone before the next case waits
    // for that text.
    driver.Gone("offerScreen/window/closeButton");
  }
}

TEST_F(SaleViewsTest, TheOfferPopupTellsTheSceneWhenItsCrossOrItsBackgroundClosesIt) {
  Container& kingdom = driver.GetContainer().Resolve<engine::SceneManager>().ActiveScene()->GetContainer();
  int closed = 0;
  kingdom.Resolve<ISceneContextSignalBus>().Subscribe<OfferClosedSignal>(&kingdom, [&closed] { ++closed; });
  const Ref<LiveSaleData> sale = Sale(SaleType::DiamondsSale);
  Me().SalesManager().LoadLiveSales({sale});
  auto& popup = kingdom.Resolve<IOfferScreenUIController>();

  popup.ShowSale(sale);
  driver.Wait("offerScreen/window/closeButton");
  driver.Tap("offerScreen/window/closeButton");
  driver.Gone("offerScreen/window/closeButton");
  // The counter runs on through both halves, so 1 and then 2 means one signal for each closing.
  EXPECT_EQ(closed, 1);

  popup.ShowSale(sale);
  driver.Wait("offerScreen/window/closeButton");
  // Taps a bare screen point, since the background is meant here and not a named control.
  driver.TapAt({375, 1300});
  driver.Gone("offerScreen/window/closeButton");
  EXPECT_EQ(closed, 2);
}

// A section's timer counts down its running sale, and reports the sale ended once it has run out: the section then
// goes without its timer.
TEST_F(SaleViewsTest, ASectionsSaleTimerTellsTheSalesWhenItsSaleHasEnded) {
  const int64_t now = ToTimestamp(GetContainer().Resolve<ITimeProvider>().Now());
  const auto item =
      MakeRef<SaleData>(SaleData{"", PurchaseableItemTypes::BuyDiamonds, SaleType::DiamondsSale, 3, 0, 0, 0});
  // The sale has five seconds left, which must outlast opening the shop and the checks on its
  // running timer.
  Me().SalesManager().LoadLiveSales({MakeRef<LiveSaleData>(
      LiveSaleData{"sale.short", "Fair", "#7A2450", 0, true, now - 3'600'000, now + 5'000, {item}})});
  const auto ended = std::make_shared<int>(0);
  // Added after the sale is loaded, so an update raised by the loading itself is not counted. The
  // handler shares ownership of the counter, which thus lives as long as the handler does.
  Me().SalesManager().onSalesUpdated.Add([ended] { ++*ended; });
  driver.Tap("KingdomScene/topPanel/Node/rtl/Diamond/pill");
  driver.Wait("\"Chest of the Week\"");
  driver.Run(1);
  ShopPanel* diamonds = nullptr;
  for (const auto& panel : driver.GetEngine().Scenes().FindAll<ShopPanel>(Search::IncludeInactive)) {
    if (panel->Type() == ShopPanelTypes::Diamonds) diamonds = panel.Get();
  }
  ASSERT_TRUE(diamonds);
  const SceneObject& timer = *diamonds->Object().Find("saleTimer");
  EXPECT_TRUE(timer.IsActiveSelf());
  EXPECT_EQ(*ended, 0);

  // Ten seconds pass the sale's end at five, and the run after it gives the section time to
  // notice.
  driver.Skip(TimeSpan::FromSeconds(10));
  driver.Run(2);
  EXPECT_GE(*ended, 1);
  EXPECT_FALSE(timer.IsActiveSelf());
}

}  // namespace
}  // namespace velmora
