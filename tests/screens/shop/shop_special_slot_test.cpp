/*
 * Plays the shop's screen in a late kingdom and checks what its sections show and report. The
 * fixture opens the shop from the kingdom's diamond pill, and the tests then read a section's
 * cells straight from its panel or tap them by their labels. Cells are matched against the items
 * they hold: the kind of cell, its picture, its tray's colour and the line logged when it is
 * tapped. The last test skips the taps and hands a section its items directly, to tell a real
 * rebuild from a skipped one.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene_manager.h"
#include "game/data/game_colors.h"
#include "game/player/economy/i_purchaseable.h"
#include "game/save/shops/player_fort_item_data.h"
#include "game/shop/shop/shop_catalogue.h"
#include "game/shop/store/iap_base.h"
#include "journeys/late_kingdom_test.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "screens/shop/shop/shop_item_with_extras.h"
#include "screens/shop/shop/shop_panel.h"
#include "screens/shop/shop_sections.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class ShopSpecialSlotTest : public InTheLateKingdom<> {
 protected:
  // The chest's name is waited for first, as the tests look up panels and cells at once, without
  // waits of their own.
  void SetUp() override {
    OpenTheKingdomAndCloseItsGreetings();
    driver.Tap("KingdomScene/topPanel/Node/rtl/Diamond/pill");
    driver.Wait("\"Chest of the Week\"");
    driver.Run(1);
  }

  ShopPanel& Panel(ShopPanelTypes type) { return ShopSection(driver, type); }
};

TEST_F(ShopSpecialSlotTest, TheWeeksChestAndTheLargestBrewPackTakeTheirSectionsSlotAndBrewsWithExtrasGetTheirCells) {
  ShopPanel& diamonds = Panel(ShopPanelTypes::Diamonds);
  ASSERT_TRUE(diamonds.SpecialItem());
  EXPECT_EQ(diamonds.SpecialItem()->PurchaseId(), "diamonds.chest");
  // Each pack shows its own picture, not the template's stand-in: the packs their heaps, the week's chest a chest.
  const auto IconOf = [](const SceneObject& item) {
    // An image with no sprite gives an empty address, which fails the prefix checks below instead
    // of reading through a null reference.
    const SpriteRef& sprite = item.Find("icon")->Get<engine::Image>()->GetSprite();
    return sprite ? sprite->Address() : std::string();
  };
  EXPECT_THAT(IconOf(*diamonds.Object().Find("special/daily")), testing::StartsWith("icons/chests/"));
  for (const auto& cell : diamonds.Cells()) {
    // Inactive cells stay in the panel's list but show nothing, so what they hold is not checked.
    if (!cell->Object().IsActiveSelf()) continue;
    EXPECT_NE(cell->ItemData(), diamonds.SpecialItem()) << "not in the grid too";
    EXPECT_THAT(IconOf(cell->Object()), testing::StartsWith("icons/currencies/diamonds_"));
  }

  ShopPanel& brews = Panel(ShopPanelTypes::SummonCurrency);
  ASSERT_TRUE(brews.SpecialItem());
  EXPECT_EQ(brews.SpecialItem()->PurchaseId(), "standard.summon.king.100");
  size_t withExtras = 0;
  for (const auto& cell : brews.Cells()) {
    if (!cell->Object().IsActiveSelf()) continue;
    // The kind of the cell must agree with its item both ways: an item of two rewards in a plain
    // cell fails, and so does an item of one reward in a cell with extras. An item that is not an
    // IAPBase counts as having no extras.
    const bool extras = dynamic_cast<ShopItemWithExtras*>(cell.Get()) != nullptr;
    const auto* product = dynamic_cast<const IAPBase*>(cell->ItemData().Get());
    const bool several = product && product->RewardList().size() > 1;
    EXPECT_EQ(extras, several) << cell->ItemData()->PurchaseId();
    if (extras) ++withExtras;
  }
  // Without a cell of this kind the loop above would pass having compared only plain ones.
  EXPECT_GT(withExtras, 0u);
}

TEST_F(ShopSpecialSlotTest, EachSectionTintsItsCellsAndTheTreasurysChestsShowNoCount) {
  using namespace GameColors::CommonColorPalette;
  const auto TrayOf = [](const ShopItem& cell) { return cell.Object().Find("cell")->Get<engine::Image>()->GetColor(); };
  for (const auto& [type, colour] :
       {std::pair{ShopPanelTypes::Diamonds, SHOP_DIAMONDS}, std::pair{ShopPanelTypes::Coins, SHOP_GOLD},
        std::pair{ShopPanelTypes::SummonCurrency, SHOP_ITEMS}}) {
    // Counted so that a section with no active cell fails rather than passing unchecked.
    size_t shown = 0;
    for (const auto& cell : Panel(type).Cells()) {
      if (!cell->Object().IsActiveSelf()) continue;
      ++shown;
      EXPECT_EQ(TrayOf(*cell), colour) << ToString(type) << " " << cell->ItemData()->PurchaseId();
    }
    EXPECT_GT(shown, 0u) << ToString(type);
  }

  // The chests of the treasury's shop are one each: their cells show the chest and its name, not "1 Chest".
  driver.Tap("\"Items\"");
  driver.Run(2);
  size_t chests = 0;
  // The search takes in inactive cells and those of other sections, so the item's own type picks
  // out the treasury's chests.
  for (const auto& cell : driver.GetEngine().Scenes().FindAll<ShopItem>(Search::IncludeInactive)) {
    const auto* chest = dynamic_cast<const PlayerFortItemData*>(cell->ItemData().Get());
    if (!chest || chest->ItemType() != PurchaseableItemTypes::Chest) continue;
    ++chests;
    EXPECT_FALSE(cell->Object().Find("amount")->IsActiveSelf()) << chest->PurchaseDisplayName();
  }
  EXPECT_GT(chests, 0u);
}

TEST_F(ShopSpecialSlotTest, ACellTappedIsReportedByItsNameWhetherTheStoreOrTheConfirmationSellsIt) {
  // Read afresh at each call. A log that cannot be read gives empty text, which then shows as a
  // wrong count of clicks.
  const auto Reported = [] { return Files::Read(Folders::Data() / "logs" / "analytics-product.jsonl").ValueOr(""); };
  driver.Tap("\"$1.99\"");
  driver.Wait("sheetBuy");
  // The purchase is cancelled, yet its click is still expected in the log: the tap is what is
  // reported, not the sale.
  driver.Tap("sheetCancel");
  driver.Gone("sheetBuy");
  driver.Wait("\"Done\"");
  driver.Tap("\"Done\"");
  driver.Gone("\"Done\"");
  driver.Tap("goldTab");
  driver.Wait("\"Pile of Gold\"");
  driver.Tap("\"50\"");
  driver.Wait("confirmPurchase/buy");
  std::vector<std::string> clicked;
  std::istringstream lines(Reported());
  for (std::string line; std::getline(lines, line);) {
    // Other events share the log, one to a line. The kept lines stay in the order of the taps, so
    // the diamonds come first and the gold second.
    if (line.find(R"("event":"ItemClicked")") != std::string::npos) clicked.push_back(line);
  }
  ASSERT_EQ(clicked.size(), 2u);
  EXPECT_THAT(clicked[0], testing::HasSubstr(R"("ItemName":"Pouch of Diamonds")"));
  EXPECT_THAT(clicked[1], testing::HasSubstr(R"("ItemName":"Pile of Gold")"));
}

// Bought, the week's chest waits on its cell to be collected: a green tray, and a button that reads only "Collect!".
TEST_F(ShopSpecialSlotTest, TheWeeksChestBoughtTurnsItsCellToCollectingItsDay) {
  using namespace GameColors::CommonColorPalette;
  // Found once and read again after the purchase, so the cell has to change in place and not be
  // replaced by another object.
  const Weak<SceneObject> daily = Panel(ShopPanelTypes::Diamonds).Object().Find("special/daily");
  const auto Tray = [&daily] { return daily->Find("cell")->Get<engine::Image>()->GetColor(); };
  EXPECT_EQ(Tray(), SHOP_DIAMONDS);
  EXPECT_TRUE(daily->Find("buy/label")->IsActiveSelf());
  driver.Tap("\"$7.99\"");
  driver.Wait("sheetBuy");
  driver.Tap("sheetBuy");
  driver.Gone("sheetBuy");
  driver.Run(2);
  driver.Tap("VictoryAnimationManager/content/tapToSkip");
  driver.Wait("\"Tap to collect\"");
  driver.Tap("\"Tap to collect\"");
  driver.Wait("\"Day 1 / 7\"");
  EXPECT_EQ(Tray(), READY_GREEN);
  EXPECT_FALSE(daily->Find("buy/label")->IsActiveSelf());
  EXPECT_TRUE(driver.Sees("\"Collect!\""));
}

// A section left its items rebuilds none of its cells unless forced, hides when it has none, and comes back with them.
TEST_F(ShopSpecialSlotTest, ASectionRebuildsOnlyWhenItsItemsChangeAndHidesWithoutThem) {
  ShopPanel& gold = Panel(ShopPanelTypes::Coins);
  ShopCatalogue::Items items;
  // The items are copied out of the cells, since the section is emptied further down and has to be
  // given them back.
  for (const auto& cell : gold.Cells()) {
    if (cell->Object().IsActiveSelf()) items.push_back(cell->ItemData());
  }
  // With a single item the reversed list would equal the first one, and the order would not be
  // tested.
  ASSERT_GE(items.size(), 2u);
  SceneObject& first = gold.Cells().front()->Object();
  std::ranges::reverse(items);

  // Hidden by hand as a mark: a rebuild shows the cell again, so a cell still hidden means that
  // none took place.
  first.SetActive(false);
  gold.Refresh(items, false);
  EXPECT_FALSE(first.IsActiveSelf()) << "the same items in another order are the same items";
  gold.Refresh(items, true);
  EXPECT_TRUE(first.IsActiveSelf());
  // The forced rebuild also takes the new order: the first cell now holds what was the last item.
  EXPECT_EQ(gold.Cells().front()->ItemData(), items.front());

  gold.Refresh({}, false);
  EXPECT_FALSE(gold.Object().IsActiveSelf());
  // Marked once more: the list is the one last shown, but the section was emptied in between, so
  // it must rebuild without being forced.
  first.SetActive(false);
  gold.Refresh(items, false);
  EXPECT_TRUE(gold.Object().IsActiveSelf());
  EXPECT_TRUE(first.IsActiveSelf());
}

}  // namespace
}  // namespace velmora
