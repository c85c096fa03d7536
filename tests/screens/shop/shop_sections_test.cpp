#include <gmock/gmock.h>

#include <functional>

#include "engine/scene/scene_manager.h"
#include "game/data/data_loader.h"
#include "game/player/economy/purchase_currency.h"
#include "game/player/items/consumable_item_data.h"
#include "game/shop/shop/shop_catalogue.h"
#include "screens/shop/shop/shop_manager.h"
#include "screens/shop/shop/shop_panel.h"
#include "screens/shop/shop_sections.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/stack/screens_stack_manager.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// The shop as the home scene holds it, opened at a section by the map's facade or by a dialog that lacks a currency.
class ShopSectionsTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    LoadScene("HomeScene");
    driver.Run(1);
  }

  MapScreensManager& Screens() { return *MapScreensManager::NullableInstance(); }
  ShopManager& Shop() { return *driver.GetEngine().Scenes().ActiveScene()->Root().GetInChildren<ShopManager>(); }
  // Whether the section stands on the tab shown.
  bool Shows(ShopPanelTypes type) {
    for (const Weak<ShopPanel>& panel : Shop().Panels()) {
      if (panel->Type() == type && panel->Object().IsActive()) return true;
    }
    return false;
  }
  void CloseAll() {
    GetContainer().Resolve<IScreensStackManager>().CloseAllScreens();
    driver.Gone("shop/window/closeButton");
  }
};

TEST_F(ShopSectionsTest, TheShopOpensAtTheSectionAskedAndOpenOnlyMovesToTheNextOne) {
  Screens().ShowShop(ShopPanelTypes::Coins);
  driver.Wait("shop/window/closeButton");
  EXPECT_TRUE(Shows(ShopPanelTypes::Coins));
  EXPECT_FALSE(Shows(ShopPanelTypes::Diamonds));

  const size_t open = GetContainer().Resolve<ScreensStackManager>().ScreenNames().size();
  Screens().ShowShop(ShopPanelTypes::Diamonds);
  driver.Run(0.5);
  EXPECT_TRUE(Shows(ShopPanelTypes::Diamonds));
  EXPECT_FALSE(Shows(ShopPanelTypes::Coins));
  EXPECT_EQ(GetContainer().Resolve<ScreensStackManager>().ScreenNames().size(), open) << "no second shop";
  CloseAll();

  // Closed, it opens again where it is sent next.
  Screens().ShowItemsShop();
  driver.Wait("shop/window/closeButton");
  EXPECT_TRUE(Shows(ShopPanelTypes::Items));
}

// Opened on one of its items, the shop shows that item's section and offers the item as its cell's tap would; an item
// that no cell holds opens only the shop.
TEST_F(ShopSectionsTest, TheShopOpenedOnAnItemOffersItInItsSection) {
  Ref<IPurchaseableItem> map;
  for (const Ref<IPurchaseableItem>& item : ShopCatalogue::ShopConsumables(DataLoader::GetConsumbaleItems())) {
    if (item->ItemType() == PurchaseableItemTypes::SpecialCurrency) map = item;
  }
  ASSERT_TRUE(map);
  const int32_t id = std::stoi(map->PurchaseId());
  Screens().ShowShopWithSpecialCurrency(id);
  driver.Wait("confirmPurchase/buy");
  EXPECT_TRUE(Shows(ShopPanelTypes::Items));
  EXPECT_TRUE(driver.Sees("\"" + map.As<ConsumableItemData>()->DisplayDescription() + "\""));
  CloseAll();

  Screens().ShowShopWithInstantItem(id);
  driver.Wait("shop/window/closeButton");
  driver.Run(1);
  EXPECT_FALSE(driver.Sees("confirmPurchase/buy"));
  CloseAll();
}

// Each section's title stands on a ribbon of its own kind's colour, so that the player tells them apart at a glance.
TEST_F(ShopSectionsTest, EachSectionsTitleStandsOnTheRibbonOfItsKind) {
  const struct {
    ShopPanelTypes type;
    const char* ribbon;
  } cases[] = {{ShopPanelTypes::Items, "ui/ribbon@ui_wood"},      {ShopPanelTypes::Coins, "ui/ribbon@ui_gold"},
               {ShopPanelTypes::Diamonds, "ui/ribbon@ui_blue"},   {ShopPanelTypes::Orbs, "ui/ribbon@ui_purple"},
               {ShopPanelTypes::Artifacts, "ui/ribbon@ui_green"}, {ShopPanelTypes::SummonCurrency, "ui/ribbon"}};
  for (const auto& [type, ribbon] : cases) {
    Screens().ShowShop(type);
    driver.Wait("shop/window/closeButton");
    driver.Run(0.5);
    ASSERT_TRUE(Shows(type)) << ToString(type);
    const ShopPanel& section = ShopSection(driver, type);
    ASSERT_TRUE(section.TitleBackground()->GetSprite()) << ToString(type);
    EXPECT_EQ(section.TitleBackground()->GetSprite()->Address(), ribbon) << ToString(type);
    CloseAll();
  }
}

// A price that the player cannot pay sends the player to the section of the currency missing.
TEST_F(ShopSectionsTest, ADialogThatLacksACurrencyOpensTheShopAtItsSection) {
  const struct {
    const char* name;
    std::function<void()> accept;
    ShopPanelTypes expected;
  } cases[] = {
      {"gold",
       [] {
         const auto dialog = CharacterAlertDialog::CreateNewAlert();
         dialog->InitCurrencyNeeded({.usageDescription = "testSpend",
                                     .currencyType = PurchaseCurrency::Gold,
                                     .currencyNeeded = 1'000'000,
                                     .currencyUsage = CharacterAlertDialog::CurrencyUsage::Spend,
                                     .characterId = 1002,
                                     .dialogText = "Pay a fortune?"});
         dialog->Show();
         dialog->GoldAccepted();
       },
       ShopPanelTypes::Coins},
      {"diamonds needed", [] { CharacterAlertDialog::LoadDiamondsNeededDialog("test", 5)->DiamondsAccepted(); },
       ShopPanelTypes::Diamonds},
      {"diamonds spent",
       [] { CharacterAlertDialog::LoadStageQuickCompletionsPurchaseDialog(10'000)->DiamondsAccepted(); },
       ShopPanelTypes::Diamonds},
  };
  for (const auto& [name, accept, expected] : cases) {
    accept();
    driver.Wait("shop/window/closeButton");
    driver.Run(0.5);
    EXPECT_TRUE(Shows(expected)) << name;
    CloseAll();
  }
}

}  // namespace
}  // namespace velmora
