#include <gmock/gmock.h>

#include <set>

#include "engine/scene/scene_manager.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "journeys/late_kingdom_test.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "platform/settings.h"
#include "screens/shop/offers/bonus_offer.h"
#include "screens/shop/shop/brews_tab_view.h"
#include "screens/shop/shop/shop_manager.h"
#include "screens/ui/loading/loading_overlay.h"

namespace velmora {
namespace {

class ShopOffersTabTest : public InTheLateKingdom<> {
 protected:
  const SceneObject& Overlay() {
    const auto found = driver.GetEngine().Scenes().FindAll<LocalLoadingOverlay>(Search::IncludeInactive);
    for (const auto& overlay : found) {
      if (overlay->Object().GetInParents<ShopManager>()) return overlay->Object();
    }
    throw std::runtime_error("the shop has no overlay");
  }

  // The offers for money in view on the shop, and how many of them bear the mark of a first purchase.
  std::pair<size_t, size_t> FirstPurchaseMarks() {
    std::pair<size_t, size_t> found{0, 0};
    for (const auto& mark : driver.GetEngine().Scenes().FindAll<BonusOffer>()) {
      if (!mark->Object().IsActive() || !mark->Object().GetInParents<ShopManager>()) continue;
      ++found.first;
      found.second += mark->IsShown();
    }
    return found;
  }
};

TEST_F(ShopOffersTabTest, AStoreThatDoesNotStartLeavesTheOffersTabSayingSoAndNoSpinnerOverIt) {
  Settings::Set("store.available", "false");
  driver.Allow("the store did not start");
  OpenTheKingdomAndCloseItsGreetings(false);
  driver.Tap("KingdomScene/topPanel/Node/rtl/Diamond/pill");
  driver.Wait("\"Offers\"");
  driver.Tap("\"Offers\"");
  driver.Wait("\"We've encountered an issue, offers unavailable. Please come back later!\"");
  EXPECT_FALSE(Overlay().IsActive());
  // The game's own goods are sold all the same.
  driver.Tap("goldTab");
  driver.Wait("\"Pile of Gold\"");
}

// The brews are all sold by the store: without it the brews tab has nothing to show and says why, where the gold tab
// sells the game's own goods and says nothing.
TEST_F(ShopOffersTabTest, TheBrewsTabSaysWhenTheStoreLeavesItEmpty) {
  constexpr const char* failed = "\"We've encountered an issue, offers unavailable. Please come back later!\"";
  Settings::Set("store.available", "false");
  driver.Allow("the store did not start");
  OpenTheKingdomAndCloseItsGreetings(false);
  driver.Tap("KingdomScene/topPanel/Node/rtl/Diamond/pill");
  driver.Wait("\"Brews\"");
  driver.Tap("brewsTab");
  driver.Wait(failed);
  const auto views = driver.GetEngine().Scenes().FindAll<BrewsTabView>();
  ASSERT_EQ(views.size(), 1u);
  EXPECT_TRUE(views.front()->IsEmpty());
  driver.Tap("goldTab");
  driver.Wait("\"Pile of Gold\"");
  driver.Gone(failed);
}

TEST_F(ShopOffersTabTest, TheOffersTabShowsItsOffersOnceTheStoreAnswersWithNoSpinnerLeft) {
  OpenTheKingdomAndCloseItsGreetings();
  driver.Tap("KingdomScene/topPanel/Node/rtl/Diamond/pill");
  driver.Wait("\"Offers\"");
  driver.Tap("\"Offers\"");
  driver.Run(1);
  EXPECT_FALSE(Overlay().IsActive());
  driver.Gone("\"We've encountered an issue, offers unavailable. Please come back later!\"");
  // Each offer in view is reported once as seen.
  const std::string log = Files::Read(Folders::Data() / "logs" / "analytics-product.jsonl").ValueOr("");
  EXPECT_THAT(log, testing::HasSubstr("\"OfferOnScreen\""));
  std::set<std::string> seen;
  for (size_t at = log.find("\"OfferOnScreen\""); at != std::string::npos; at = log.find("\"OfferOnScreen\"", at + 1)) {
    EXPECT_TRUE(seen.insert(log.substr(at, log.find('\n', at) - at)).second) << "reported twice";
  }
}

// The late player has never bought anything, and the offers for money bear the mark of a first purchase until a pack
// of diamonds is bought on the Gems tab: the purchase counts, and the offers come back without it.
TEST_F(ShopOffersTabTest, TheFirstPurchaseMarkLeavesTheOffersOnceADiamondsPackIsBought) {
  OpenTheKingdomAndCloseItsGreetings();
  driver.Tap("KingdomScene/topPanel/Node/rtl/Diamond/pill");
  driver.Wait("\"Offers\"");
  driver.Tap("\"Offers\"");
  driver.Run(1);
  const auto [offers, marks] = FirstPurchaseMarks();
  ASSERT_GT(offers, 0u);
  ASSERT_EQ(marks, offers);

  driver.Tap("diamondsTab");
  driver.Wait("\"Pouch of Diamonds\"");
  const int64_t diamonds = Me().Diamonds();
  driver.Tap("\"$1.99\"");
  driver.Wait("sheetBuy");
  driver.Tap("sheetBuy");
  driver.Gone("sheetBuy");
  driver.Run(2);
  EXPECT_EQ(Me().Diamonds(), diamonds + 150);
  EXPECT_EQ(Me().Data().diamondsPurchased, 150);
  driver.Tap("VictoryAnimationManager/content/tapToSkip");
  driver.Wait("\"Tap to collect\"");
  driver.Tap("\"Tap to collect\"");
  driver.Run(1);

  driver.Tap("\"Offers\"");
  driver.Run(1);
  EXPECT_EQ(FirstPurchaseMarks(), std::pair(offers, size_t{0})) << "the same offers, none with the mark";
}

// The late player has not yet taken the day's free chest, and an advert pays for a second one once it is taken.
TEST_F(ShopOffersTabTest, TheItemsTabIsMarkedWhileAFreeChestWaitsInItWhichComesAgainForAnAdvert) {
  OpenTheKingdomAndCloseItsGreetings();
  driver.Tap("KingdomScene/topPanel/Node/rtl/Diamond/pill");
  driver.Wait("tabBar/itemsTab/freeItemMark");
  EXPECT_FALSE(driver.Sees("tabBar/goldTab/freeItemMark"));

  // Taken, the free chest is offered again for an advert.
  driver.Tap("\"Items\"");
  driver.Tap("\"Free\"");
  driver.Wait("\"Tap to open\"");
  driver.Tap("VictoryAnimationManager/content/tapToSkip");
  driver.Wait("\"WATCH\"", 10);
}

}  // namespace
}  // namespace velmora
