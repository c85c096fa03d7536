/*
 * Drives the tome exchange dialog the way a player does, through taps and waits, and checks both
 * the numbers it shows and the inventory and gold it leaves behind. Each test gives Force tomes
 * first and then opens the dialog, which is reached from the get-more dialog. The view is then
 * found in the loaded scenes, and the pickers and the amount are resolved from the container of
 * that view's own scene. Chosen amounts are a preview until the exchange button is tapped, so
 * tests compare preview and inventory separately.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "engine/scene/scene_manager.h"
#include "game/data/consts/item_consts.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "screens/get_more/get_more_generic_view.h"
#include "screens/get_more/get_more_generic_view_model.h"
#include "screens/shop/tomes_exchange/exchange_tomes_views.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using ConsumableItemSystem::TomeClassAndTypeToItemId;

// The shipped rates: five basic tomes and 500 gold for an advanced one, five advanced and 2,500 gold for an expert.
constexpr int32_t BASIC_RATE = 5;
// Charged per exchange, not per tome: 10 basic tomes make two exchanges and cost 1000 gold.
constexpr int32_t BASIC_GOLD = 500;

class ExchangeTomesTest : public ScreenTest {
 protected:
  // The 5000 gold covers ten basic exchanges, so a shortage of gold happens only in the test that
  // spends it all.
  void SetUp() override {
    StartNewPlayer();
    Me().AddGold(5000);
    LoadScene("HomeScene");
  }
  void Give(TomeType type, int32_t amount) {
    Me().AddItemToInventory(PurchaseableItemTypes::Tome, TomeClassAndTypeToItemId(type, TomeClass::Force), amount);
  }
  int32_t Held(TomeType type) const {
    return Me().ItemAmount(PurchaseableItemTypes::Tome, TomeClassAndTypeToItemId(type, TomeClass::Force));
  }
  // From the get-more dialog of the class's tomes, as the hero card's training opens it.
  void Open() {
    // Asks for Advanced tomes, yet the exchange starts with Basic as its source, the tomes given
    // up to get them.
    MapScreensManager::Instance()->ShowGetMoreTomes(TomeClass::Force, TomeType::Advanced);
    driver.Wait("\"Exchange Lesser Tomes\"");
    driver.Run(0.6);
    driver.Tap("\"Exchange Lesser Tomes\"");
    driver.Wait("\"Exchange lesser tomes for greater tomes:\"");
    driver.Run(0.6);
  }
  ExchangeTomesView& View() const {
    // Inactive objects are searched too, so the view is found whether or not it is showing at that
    // moment.
    const auto view = driver.GetEngine().Scenes().FindFirst<ExchangeTomesView>(Search::IncludeInactive);
    EXPECT_TRUE(view);
    return *view;
  }
  TomesPickerViewModel& Picker(TomeType type) const {
    return View().Object().GetScene().GetContainer().Resolve<ITomesPickerViewModelProvider>().Get(type);
  }
  AmountPickerViewModel& Amount() const {
    return View().Object().GetScene().GetContainer().Resolve<AmountPickerViewModel>();
  }
  int64_t Gold() const { return Me().Gold(); }
};

// With 12 basic tomes the maximum is 10, since 12 / 5 gives two whole exchanges and two tomes stay
// over. No exchange is made here, so every count checked is a preview: after one step basic shows
// 12 - 5 = 7 and advanced 1 + 1 = 2.
TEST_F(ExchangeTomesTest, TheAmountStepsByTheRateAndTheCountsShowWhatTheExchangeWouldLeave) {
  Give(TomeType::Basic, 12);
  Give(TomeType::Advanced, 1);
  Open();
  EXPECT_TRUE(driver.Sees("\"5 Basic = 1 Advanced Tome\""));
  EXPECT_EQ(Amount().MaxAmount(), 10) << "two whole exchanges";
  EXPECT_FALSE(driver.Sees("exchange/priceText")) << "nothing chosen yet";

  driver.Tap("plus");
  driver.Run(0.3);
  TakePicture(driver, "exchange_tomes");
  EXPECT_EQ(Amount().Amount(), BASIC_RATE);
  EXPECT_EQ(Picker(TomeType::Basic).TomesEditedAmount(), 7);
  EXPECT_EQ(Picker(TomeType::Basic).State(), TomesPickerAmountState::Edited);
  EXPECT_EQ(Picker(TomeType::Advanced).TomesEditedAmount(), 2);
  EXPECT_TRUE(driver.Sees("\"500\""));

  driver.Tap("plus");
  EXPECT_EQ(Picker(TomeType::Basic).TomesEditedAmount(), 2);
  // 12 - 10 leaves 2, less than the 5 another exchange needs, so the picker reads Disabled
  // although its tomes are the ones being exchanged.
  EXPECT_EQ(Picker(TomeType::Basic).State(), TomesPickerAmountState::Disabled) << "below the rate while selected";
  driver.Tap("plus");
  EXPECT_EQ(Amount().Amount(), 10) << "no further than the maximum";
  driver.Tap("minus");
  EXPECT_EQ(Amount().Amount(), BASIC_RATE);
}

TEST_F(ExchangeTomesTest, AnExchangeTakesTheTomesAndTheGoldOnceAndStartsAgainFromNothing) {
  Give(TomeType::Basic, 10);
  const int64_t gold = Gold();
  // Two exchanges must be affordable, or the tap below would meet the shortage of gold instead of
  // the exchange.
  ASSERT_GE(gold, 2 * BASIC_GOLD);
  Open();
  driver.Tap("max");
  driver.Tap("exchange");
  driver.Run(0.3);
  EXPECT_EQ(Held(TomeType::Basic), 0);
  EXPECT_EQ(Held(TomeType::Advanced), 2);
  // The exact difference, 1000 gold, would also show a second charge for the same tap.
  EXPECT_EQ(Gold(), gold - 2 * BASIC_GOLD);
  EXPECT_EQ(Amount().Amount(), 0);
  // The amount is back at 0, so this preview must equal the two advanced tomes now held; adding
  // the finished exchange to the new inventory would show 4.
  EXPECT_EQ(Picker(TomeType::Advanced).TomesEditedAmount(), 2) << "read again from the inventory";
  EXPECT_EQ(Picker(TomeType::Basic).State(), TomesPickerAmountState::Disabled) << "none left to give";
  EXPECT_FALSE(driver.Sees("exchange/priceText"));
}

TEST_F(ExchangeTomesTest, AdvancedTomesCanBeTheSourceButNotExpertOnesAndTooFewTomesOfferNothing) {
  Give(TomeType::Basic, 3);
  Give(TomeType::Advanced, 5);
  Open();
  EXPECT_EQ(Picker(TomeType::Basic).State(), TomesPickerAmountState::Disabled) << "fewer than the rate";
  EXPECT_EQ(Amount().MaxAmount(), 0);
  EXPECT_FALSE(Amount().IsPlusButtonEnabled());

  // The picker's click handler is called directly. Expert has no higher type to become, so the
  // source must stay where it was.
  Picker(TomeType::Expert).HandlePickerButtonClicked();
  EXPECT_EQ(View().ViewModel().SourceTomeType(), TomeType::Basic) << "expert tomes are given for nothing";
  Picker(TomeType::Advanced).HandlePickerButtonClicked();
  EXPECT_EQ(View().ViewModel().SourceTomeType(), TomeType::Advanced);
  EXPECT_TRUE(driver.Sees("\"5 Advanced = 1 Expert Tome\""));
  EXPECT_EQ(Amount().MaxAmount(), 5);
  EXPECT_TRUE(Picker(TomeType::Advanced).IsSelected());
  EXPECT_FALSE(Picker(TomeType::Basic).IsSelected());
}

TEST_F(ExchangeTomesTest, ShortGoldOffersTheGoldForDiamondsAndARefusalChangesNothing) {
  Give(TomeType::Basic, 5);
  // Takes exactly what the player holds, leaving 0 gold against a price of 500; the cast narrows
  // the 64-bit balance.
  Me().SpendGold(static_cast<int32_t>(Gold()), "test");
  Open();
  driver.Tap("plus");
  EXPECT_FALSE(View().ViewModel().HasEnoughGoldForExchange());
  driver.Tap("exchange");
  driver.Wait("\"My lord, *\"");
  const auto dialog = driver.GetEngine().Scenes().FindFirst<CharacterAlertDialog>();
  ASSERT_TRUE(dialog);
  // Answers the offer with a refusal. The five basic tomes must still be there, so nothing may be
  // taken before the gold is settled.
  dialog->Dismiss(false);
  driver.Run(0.3);
  EXPECT_EQ(Held(TomeType::Basic), 5);
  EXPECT_EQ(Held(TomeType::Advanced), 0);
}

}  // namespace
}  // namespace velmora
