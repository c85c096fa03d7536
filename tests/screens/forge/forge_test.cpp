/*
 * Plays the forge through its real screen: a new player gets a stocked forge, the kingdom scene is
 * loaded, and the driver taps and waits as a player would. Each test sets up the saved forge data
 * before OpenForge, then compares what the screen shows with the purchases and items in the
 * player's data. The last test needs no scene and checks the tray's colours alone.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "engine/animation/animator.h"
#include "engine/controls/button.h"
#include "engine/scene/scene_manager.h"
#include "game/data/game_colors.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/save/shops/player_fort_item_data.h"
#include "game/shop/forge/forge_configuration.h"
#include "screens/shop/forge/forge_manager.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

constexpr int32_t FOREST_BLACKSMITH = 1005;
constexpr int32_t HAMMER = 912;

class ForgeTest : public ScreenTest {
 protected:
  // Not the machine's clock: begun in the seconds before the turn of the forge's period, a test would see the forge
  // stocked again halfway, and a weekend stocks it otherwise. A weekday's morning, far from any turn.
  ForgeTest() : ScreenTest(DateTime(2026, 12, 7, 9)) {}
  // The forge is stocked before the scene loads, so the screen finds its items when it is opened.
  void SetUp() override {
    StartNewPlayer();
    GoldSystem::RotateForgeDataIfNeeded(Me(), true);
    LoadScene("KingdomScene");
  }
  PlayerForgeData& Forge() const { return *Me().Data().forgeData; }
  ForgeManager& Manager() const {
    const auto found = driver.GetEngine().Scenes().FindFirst<ForgeManager>(Search::IncludeInactive);
    EXPECT_TRUE(found);
    return *found;
  }
  // Waits for the title and then half a second more, so that a test doesn't tap or look while the
  // screen is still coming up.
  void OpenForge() {
    MapScreensManager::Instance()->ShowForge();
    driver.Wait("\"Forge\"");
    driver.Run(0.5);
  }
  // Whether an anvil's buy button is on.
  bool Buyable(const std::string& anvil) const {
    const auto screen = driver.GetEngine().Scenes().FindFirst<ForgeScreenView>(Search::IncludeInactive);
    // Each lookup tolerates a missing step before it, so a wrong path ends in a failed expectation
    // that names the anvil and not in a null access.
    const auto object =
        screen ? screen->Object().Find("forgeManager/Node/anvils/" + anvil + "/buy") : Weak<SceneObject>{};
    const auto button = object ? object->Get<Button>() : Weak<Button>{};
    EXPECT_TRUE(button) << anvil;
    return button && button->IsInteractable();
  }
  // Whether the figure in a slot is drawn and moves, rather than standing as a still silhouette.
  bool Drawn(const std::string& slot) const {
    const auto screen = driver.GetEngine().Scenes().FindFirst<ForgeScreenView>(Search::IncludeInactive);
    const auto object = screen ? screen->Object().Find("forgeManager/Node/" + slot) : Weak<SceneObject>{};
    const auto avatar = object ? object->Get<LoadCharacterAvatar>() : Weak<LoadCharacterAvatar>{};
    EXPECT_TRUE(avatar) << slot;
    // A missing avatar fails the test, but an avatar without a hero or an animator just counts as
    // not drawn.
    const auto animator = avatar && avatar->Hero() ? avatar->Hero()->GetInChildren<Animator>() : Weak<Animator>{};
    return animator && animator->IsEnabled();
  }
};

TEST_F(ForgeTest, WithoutABlacksmithTheForgeIsLockedDarkAndWithoutCountdown) {
  OpenForge();
  EXPECT_TRUE(driver.Sees("\"Find a blacksmith on the road to light the forge.\""));
  EXPECT_FALSE(driver.Sees("\"New anvils in\""));
  // All three smiths and the merchant stay still silhouettes while blacksmithIds is empty.
  for (const char* slot : {"smith0", "smith1", "smith2", "merchant"}) EXPECT_FALSE(Drawn(slot)) << slot;
  // The anvils lie under the parchment until a blacksmith comes: their buttons are off and no tap reaches them.
  EXPECT_FALSE(Buyable("anvil0"));
  EXPECT_FALSE(Buyable("anvil3"));
  EXPECT_ANY_THROW(driver.Tap("anvil0/buy"));
  // Gives a purchase that slipped through time to be booked before the count is read.
  driver.Run(1);
  EXPECT_EQ(Forge().GetItemByIndex(0)->TimesPurchased(), 0);
  TakePicture(driver, "forge_locked");
}

TEST_F(ForgeTest, AnOwnedBlacksmithLightsTheForgeAndTheMerchant) {
  // One owned blacksmith takes the first place only: smith0 and the merchant come alive, smith1
  // stays dark.
  Forge().blacksmithIds = {FOREST_BLACKSMITH};
  OpenForge();
  TakePicture(driver, "forge");
  EXPECT_FALSE(driver.Sees("\"Find a blacksmith on the road to light the forge.\""));
  EXPECT_TRUE(driver.Sees("\"New anvils in\""));
  EXPECT_TRUE(Buyable("anvil0"));
  EXPECT_TRUE(Drawn("smith0"));
  EXPECT_FALSE(Drawn("smith1"));
  EXPECT_TRUE(Drawn("merchant"));
}

TEST_F(ForgeTest, TheEpicHammerAnvilCostsThreeFiveAndSevenThenIsSoldOutAndARefusalCostsNothing) {
  Forge().blacksmithIds = {FOREST_BLACKSMITH};
  // 17 hammers pay for all three purchases, 3 + 5 + 7 = 15, and leave 2, too few for the next
  // anvil.
  Me().AddItemToInventory(PurchaseableItemTypes::Collectible, HAMMER, 17);
  OpenForge();
  // The price rises with each purchase, so each round must find the next one on the button before
  // it buys.
  for (const char* price : {"3", "5", "7"}) {
    ASSERT_TRUE(driver.Sees(std::string("anvil1/buy/Row/priceText")));
    EXPECT_TRUE(driver.Sees(std::string("\"") + price + "\"")) << price;
    driver.Tap("anvil1/buy");
    driver.Wait("confirmPurchase/buy");
    driver.Tap("confirmPurchase/buy");
    driver.Wait("\"New artifacts!\"");
    driver.Run(1);
    // The reward takes two taps to go away, with a pause before each. The loop waits until it is
    // gone, as the next round taps the anvil again.
    driver.Tap("\"Tap to collect\"");
    driver.Run(2);
    driver.Tap("\"Tap to collect\"");
    driver.Gone("\"New artifacts!\"");
  }
  EXPECT_EQ(Forge().GetItemByIndex(1)->TimesPurchased(), 3);
  EXPECT_EQ(Me().ItemAmount(PurchaseableItemTypes::Collectible, HAMMER), 2);
  driver.Wait("anvil1/purchased");
  // The sold-out anvil is tapped on its cell, as "purchased" has taken over from buying, and it
  // answers with a message.
  driver.Tap("anvil1/cell");
  driver.Wait("\"Not ready yet...\"");

  driver.Tap("anvil2/buy");
  driver.Wait("confirmPurchase/buy");
  driver.Tap("confirmPurchase/buy");
  // This anvil costs 10: with 2 hammers in hand, 8 are missing. The refusal comes after the
  // confirmation and must leave both the hammers and the purchase count as they were.
  driver.Wait("\"My lord, we need 8 more Hammers\"");
  EXPECT_EQ(Me().ItemAmount(PurchaseableItemTypes::Collectible, HAMMER), 2);
  EXPECT_EQ(Forge().GetItemByIndex(2)->TimesPurchased(), 0);
}

TEST_F(ForgeTest, ASpecialDaySellsTheLegendaryDiamondAnvilUnderTheDaysTitle) {
  Forge().blacksmithIds = {FOREST_BLACKSMITH};
  // The special stock and its title are set before the screen opens, in place of the regular items
  // that SetUp put there.
  Forge().ResetNextUpdateTime(ForgeConfiguration::SPECIAL_ITEMS(), true, "Day of the Hammer", false);
  OpenForge();
  EXPECT_TRUE(driver.Sees("\"Day of the Hammer\""));
  EXPECT_TRUE(driver.Sees("anvil3/buy/Row/priceText"));
  EXPECT_EQ(Forge().GetItemByIndex(3)->Price(), 250);
  EXPECT_EQ(Forge().GetItemByIndex(3)->PurchasedConsumableItem()->itemID, ForgeConfiguration::LEGENDARY_ANVIL_ID);
}

TEST_F(ForgeTest, TheFreeAnvilIsForgedOnceAndANewPeriodStocksItAgain) {
  Forge().blacksmithIds = {FOREST_BLACKSMITH};
  OpenForge();
  // The free anvil goes straight to the reward; no confirmation comes between, unlike with the
  // anvils that cost hammers.
  driver.Tap("anvil0/buy");
  driver.Wait("\"New artifacts!\"");
  EXPECT_EQ(Forge().GetItemByIndex(0)->TimesPurchased(), 1);
  driver.Run(1);
  driver.Tap("\"Tap to collect\"");
  driver.Run(2);
  driver.Tap("\"Tap to collect\"");
  driver.Gone("\"New artifacts!\"");
  driver.Wait("anvil0/purchased");

  ASSERT_TRUE(GoldSystem::RotateForgeDataIfNeeded(Me(), true));
  // The rotation changes only the data. The open screen hears of it through the scene's own signal
  // bus, so the tick is fired there by hand instead of being waited for.
  driver.GetEngine().Scenes().ActiveScene()->GetContainer().Resolve<ISceneContextSignalBus>().Fire(
      TreasuryTickSignal{});
  driver.Gone("anvil0/purchased");
  EXPECT_EQ(Forge().GetItemByIndex(0)->TimesPurchased(), 0);
}

TEST_F(ForgeTest, ABlacksmithSpeaksAndTheTapOutsideTakesTheAlertFirst) {
  Forge().blacksmithIds = {FOREST_BLACKSMITH};
  OpenForge();
  driver.Tap("smith0");
  driver.Wait("\"Ok\"");
  // Calls the background's handler directly. With the blacksmith's alert open, this first tap may
  // close only the alert; the countdown that is still visible shows that the forge stayed.
  Manager().backgroundTapped(*driver.GetEngine().Scenes().FindFirst<ForgeScreenView>(Search::IncludeInactive));
  driver.Gone("\"Ok\"");
  EXPECT_TRUE(driver.Sees("\"New anvils in\"")) << "the forge stays open";
}

TEST(ForgeCells, TheTrayIsColouredByPriceAndStock) {
  using namespace GameColors::CommonColorPalette;
  const auto items = ForgeConfiguration::REGULAR_ITEMS();
  EXPECT_EQ(ForgeManager::BackgroundFor(*items[0]), READY_GREEN);
  EXPECT_EQ(ForgeManager::BackgroundFor(*items[1]), SHOP_ITEMS) << "hammers";
  EXPECT_EQ(ForgeManager::BackgroundFor(*items[3]), SHOP_DIAMONDS);
  // One purchase uses up the free item, and its tray turns from READY_GREEN to PURCHASED_DARK.
  // Stock therefore has to be checked ahead of price.
  items[0]->OnItemPurchased();
  EXPECT_EQ(ForgeManager::BackgroundFor(*items[0]), PURCHASED_DARK);
}

}  // namespace
}  // namespace velmora
