/*
 * Plays the chest shop through its screen and checks each outcome against the treasury of the
 * loaded save. A test stocks the treasury for a faction and then opens the panel, so that the
 * first chest stands on sale when the panel appears. Taps go through the driver, while the counts
 * of chests taken and the diamonds are read straight from the player's data. A change made to the
 * stock behind an open panel needs a refresh before the screen is checked.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/scene/scene_manager.h"
#include "game/player/player.h"
#include "game/save/chests/player_chest.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/save/shops/player_fort_item_data.h"
#include "game/shop/treasury/treasury_configuration.h"
#include "journeys/saved_game.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "screens/shop/chest_shop/chests_shop_panel_view.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// A late player, whom adverts are offered to.
class ChestShopTest : public ScreenTest {
 protected:
  // The base is given a time taken from the same save that SetUp starts from. Change both file
  // names together, or the clock and the save would no longer belong to each other.
  ChestShopTest() : ScreenTest(HourAfterSaving(ReadSavedGame("late_game.json"))) {}
  void SetUp() override { StartFromSave(ReadSavedGame("late_game.json")); }
  PlayerTreasuryData& Treasury() const { return *Me().Data().treasuryData; }
  // The shop's chests of this faction, none taken yet.
  void Stock(ChestFaction faction) {
    Treasury().SetActiveFaction(faction);
    Treasury().ResetNextUpdateTime(TreasuryConfiguration::REGULAR_ITEMS(), false, "", false);
  }
  // Call it after Stock: it waits for the first chest's buy button.
  void OpenChests() {
    LoadScene("KingdomScene");
    MapScreensManager::Instance()->ShowShop(ShopPanelTypes::Chests);
    driver.Wait("\"Shop\"");
    driver.Tap("itemsTab");
    driver.Wait("chest0/buy");
    driver.Run(0.5);
  }
  // Looks the view up anew at each call, inactive ones included, so the scene must already be
  // loaded.
  ChestsShopPanelViewModel& Panel() const {
    const auto view = driver.GetEngine().Scenes().FindFirst<ChestsShopPanelView>(Search::IncludeInactive);
    EXPECT_TRUE(view);
    return view->ViewModel();
  }
  // Returns only once the collecting prompt is gone, so that the next tap meets the shop and not
  // the opened chest.
  void CollectChest() {
    driver.Wait("\"Tap to open\"");
    driver.Tap("\"Tap to open\"");
    driver.Wait("\"Tap to collect\"");
    driver.Run(1);
    driver.Tap("\"Tap to collect\"");
    driver.Gone("\"Tap to collect\"");
    driver.Run(0.5);
  }
  // The search resumes one character after each match began, so overlapping matches count too:
  // "aa" is found twice in "aaa".
  static int32_t CountOf(const std::string& text, const std::string& part) {
    int32_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
  }
  // The index is also the number in the screen's names: chest1/buy raises Taken(1).
  int32_t Taken(int32_t index) const { return Treasury().GetItemByIndex(index)->TimesPurchased(); }
};

// Until a tavern is visited the chests are of every faction, which comes from no tavern: the strip of its heroes'
// orbs is left out rather than asking for a tavern that does not exist.
TEST_F(ChestShopTest, ChestsOfEveryFactionShowNoPossibleOrbsAndAFactionsChestsShowItsTaverns) {
  Stock(ChestFaction::All);
  OpenChests();
  EXPECT_FALSE(driver.Sees("\"* - Possible orbs:\""));
  EXPECT_FALSE(Panel().PossibleOrbsTavern().has_value());
  EXPECT_TRUE(driver.Sees("\"Common Chest\""));

  Stock(ChestFaction::Forest);
  Panel().Refresh();
  driver.Run(0.5);
  TakePicture(driver, "chest_shop");
  EXPECT_TRUE(driver.Sees("\"* - Possible orbs:\""));
}

TEST_F(ChestShopTest, TheFreeChestOpensAtOnceThenOnlyForAnAdvertThenIsSoldOut) {
  Stock(ChestFaction::Forest);
  OpenChests();
  EXPECT_TRUE(driver.Sees("badge0")) << "the free chest waits";
  driver.Tap("chest0/buy");
  CollectChest();
  EXPECT_EQ(Taken(0), 1);
  EXPECT_FALSE(driver.Sees("\"Advertisement\"")) << "the first one needs no advert";

  driver.Tap("chest0/buy");
  driver.Wait("\"Advertisement\"");
  driver.Gone("\"Advertisement\"", 10);
  CollectChest();
  EXPECT_EQ(Taken(0), 2);
  driver.Wait("chest0/purchased");
  EXPECT_FALSE(driver.Sees("badge0"));
  driver.Tap("chest0/cell");
  driver.Wait("\"Not ready yet...\"");
  EXPECT_EQ(Taken(0), 2);
  // Each chest taken was reported as clicked; the sold-out one was not.
  const std::string reported = Files::Read(Folders::Data() / "logs" / "analytics-product.jsonl").ValueOr("");
  // A log that cannot be read counts as empty text, which gives 0 and fails here.
  EXPECT_EQ(CountOf(reported, R"("event":"ItemClicked")"), 2);
}

TEST_F(ChestShopTest, ASkippedAdvertGivesNoSecondFreeChestAndTheChestWaitsForTheNext) {
  Stock(ChestFaction::Forest);
  OpenChests();
  driver.Tap("chest0/buy");
  CollectChest();
  driver.Tap("chest0/buy");
  driver.Wait("\"Skip\"");
  driver.Tap("\"Skip\"");
  driver.Gone("\"Advertisement\"");
  driver.Run(0.5);
  // The skipped advert leaves the count at 1, yet the chest is shown as purchased, so the offer is
  // used up without a reward.
  EXPECT_EQ(Taken(0), 1);
  EXPECT_FALSE(driver.Sees("\"Tap to open\""));
  driver.Wait("chest0/purchased");
  driver.Tap("chest0/cell");
  driver.Wait("\"Not ready yet...\"");
}

TEST_F(ChestShopTest, ADiamondChestIsPaidOnceForEachOfItsFiveAndARefusalCostsNothing) {
  Stock(ChestFaction::Forest);
  const int32_t price = Treasury().GetItemByIndex(1)->Price();
  // What can be spent is diamonds less diamondsSpent. With a price of 100 and 40 already spent
  // this sets 540, leaving 500 for exactly five chests.
  Me().Data().diamonds = Me().Data().diamondsSpent + price * 5;
  OpenChests();
  for (int32_t bought = 1; bought <= 5; ++bought) {
    driver.Tap("chest1/buy");
    driver.Wait("confirmPurchase/buy");
    driver.Tap("confirmPurchase/buy");
    CollectChest();
    EXPECT_EQ(Taken(1), bought);
  }
  EXPECT_EQ(Me().Data().diamonds - Me().Data().diamondsSpent, 0);
  driver.Wait("chest1/purchased");

  driver.Tap("chest2/buy");
  driver.Wait("confirmPurchase/buy");
  driver.Tap("confirmPurchase/buy");
  // CollectChest would wait here for a prompt that a refusal never brings; the pause gives a
  // wrongly granted chest time to show in the count.
  driver.Run(1);
  EXPECT_EQ(Taken(2), 0) << "no diamonds left for the legendary chest";
}

TEST_F(ChestShopTest, TheOddsOpenOnTheCommonChestAndAreKeptUntilTheFactionChanges) {
  Stock(ChestFaction::Forest);
  OpenChests();
  ChestsShopPanelViewModel& panel = Panel();
  EXPECT_EQ(panel.ChestInfoStartIndex(), 0u) << "the shop's first chest is the common one";
  // A copy of the first list, against which later calls are compared entry by entry: the same
  // while the faction stands, different once it changes.
  const auto first = panel.ChestsForInfo();
  EXPECT_EQ(first[0]->rarity, ObjectRarity::Common);
  EXPECT_EQ(first[4]->rarity, ObjectRarity::Legendary);
  EXPECT_EQ(panel.ChestsForInfo()[2], first[2]) << "kept";
  // No Refresh follows, so the next call must notice the new faction by itself.
  Treasury().SetActiveFaction(ChestFaction::Midlands);
  EXPECT_NE(panel.ChestsForInfo()[2], first[2]);
  EXPECT_EQ(panel.ChestsForInfo()[2]->type, ChestFaction::Midlands);

  driver.Tap("info");
  driver.Wait("\"Chest Info\"");
  EXPECT_TRUE(driver.Sees("\"Common\""));
}

}  // namespace
}  // namespace velmora
