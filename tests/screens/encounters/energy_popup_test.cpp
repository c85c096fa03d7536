#include "core/di/container.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/battle/battle_info.h"
#include "game/data/consts/energy_consts.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/maps/overworld/overworld_object.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/energy/energy_configuration.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "screens/maps_view/encounters/battle_event.h"
#include "screens/maps_view/encounters/get_more_energy_popup.h"
#include "screens/shop/shop/shop_manager.h"
#include "screens/ui/dialogs/dialog_widgets.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/top_bar/top_panel.h"
#include "support/log_capture.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class EnergyPopupTest : public ScreenTest {
 protected:
  IPlayerEnergyManager& World() { return Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::World); }
  const EnergyTypeConfiguration& Config() {
    return GetContainer().Resolve<EnergyConfiguration>().GetForType(EnergyType::World);
  }
  Weak<GetMoreEnergyPopup> Open(GetMoreEnergyPopup::ViewState state) {
    const auto popup = GetMoreEnergyPopup::Show(*MapScreensManager::Instance(), EnergyType::World, state);
    driver.Run(0.5);
    return popup;
  }
  void Accept(const std::string& button) {
    driver.Wait(button);
    driver.Tap(button);
    driver.Run(0.5);
  }
};

// The energy that the popup counts stands on its parchment in the parchment's brown ink, where it was yellow.
TEST_F(EnergyPopupTest, TheEnergyCountedIsInkOnTheParchment) {
  StartNewPlayer();
  LoadScene("HomeScene");
  const auto popup = Open(GetMoreEnergyPopup::ViewState::GetEnergy);
  ASSERT_TRUE(popup);
  const Weak<SceneObject> count = popup->Object().Find("currentEnergyText");
  ASSERT_TRUE(count && count->Get<Text>());
  EXPECT_EQ(count->Get<Text>()->GetColor(), Color::FromRgba(0x4a3426ff));
}

// The price shown is the price paid, the energy shown for sale is the energy gained, and it rises with the day's count.
TEST_F(EnergyPopupTest, DiamondsBuyTheEnergyOnShowAtThePriceOnShow) {
  StartNewPlayer();
  LoadScene("HomeScene");
  World().UseEnergy(World().EnergyRemaining());
  Me().AddDiamonds(10000);
  const auto popup = Open(GetMoreEnergyPopup::ViewState::GetEnergy);
  ASSERT_TRUE(popup && popup->IsDisplayedInStack());
  const int32_t price = popup->GetEnergyPopupCostInDiamonds();
  EXPECT_TRUE(driver.Sees("\"" + std::to_string(price) + "\""));
  EXPECT_TRUE(driver.Sees(std::string("\"") + GameConsts::Energy::ENERGY_POPUP_DESCRIPTION_GET_ENERGY_WORLD + "\""));
  const int64_t diamonds = Me().Diamonds();

  popup->BuyEnergyTapped();
  Accept("DiamondsButton");
  EXPECT_EQ(World().EnergyRemaining(), Config().popup.amount);
  EXPECT_EQ(Me().Diamonds(), diamonds - price);
  EXPECT_EQ(World().DailyEnergyPurchases(), 1);
  EXPECT_TRUE(popup->IsDisplayedInStack());  // asked for, not forced: it stays open
  const auto& multipliers = Config().refillRepeatedMultiplier;
  if (multipliers.size() > 1)
    EXPECT_EQ(popup->GetEnergyPopupCostInDiamonds(), Config().popup.diamondCost * multipliers[1]);
}

// While the energy popup or the revive popup is shown, the top bar holds the diamonds that buy there, on the right,
// and the refill potions on the left only where a potion may be used; once it closes the bar is as it was.
TEST_F(EnergyPopupTest, TheTopBarHoldsTheDiamondsThatBuyInThePopup) {
  StartNewPlayer();
  LoadScene("HomeScene");
  MapScreensManager& screens = *MapScreensManager::Instance();
  TopPanel& bar = *screens.TopBar();
  const TopPanelState before = bar.CurrentState();
  ASSERT_NE(before.rtlPanel, std::vector{TopPanelCurrency::Diamond});
  const auto popup = Open(GetMoreEnergyPopup::ViewState::OutOfEnergy);
  ASSERT_TRUE(popup && popup->IsDisplayedInStack());
  EXPECT_EQ(bar.CurrentState().rtlPanel, std::vector{TopPanelCurrency::Diamond});
  EXPECT_EQ(bar.CurrentState().ltrPanel, popup->RefillOptionAllowed()
                                             ? std::vector{TopPanelCurrency::FullRefillWorldEnergy}
                                             : std::vector<TopPanelCurrency>{});
  TakePicture(driver, "energy_popup_out_of_energy");
  popup->Close();
  driver.Run(0.5);
  EXPECT_EQ(bar.CurrentState().rtlPanel, before.rtlPanel);

  screens.ShowRevivePopup();
  driver.Run(0.5);
  EXPECT_EQ(bar.CurrentState().rtlPanel, std::vector{TopPanelCurrency::Diamond});
  EXPECT_TRUE(bar.CurrentState().ltrPanel.empty());
  TakePicture(driver, "revive_popup_home");
}

TEST_F(EnergyPopupTest, APotionRefillsTheEnergyAndClosesThePopupThatAskedForIt) {
  StartNewPlayer();
  LoadScene("HomeScene");
  World().UseEnergy(World().EnergyRemaining());
  Me().AddItemToInventory(PurchaseableItemTypes::EnergyRefill, GameConsts::Energy::ENERGY_REFILL_PVE_ID, 1);
  bool closed = false;
  const auto popup = GetMoreEnergyPopup::Show(*MapScreensManager::Instance(), EnergyType::World,
                                              GetMoreEnergyPopup::ViewState::OutOfEnergy, [&] { closed = true; });
  driver.Run(0.5);
  ASSERT_TRUE(popup);
  if (!popup->RefillOptionAllowed()) GTEST_SKIP() << "world energy takes no refills in this content";
  EXPECT_TRUE(driver.Sees("\"Use Refill\""));

  popup->UseRefillTapped();
  Accept("AcceptButton");
  EXPECT_EQ(World().EnergyRemaining(), World().EnergyCap());
  EXPECT_EQ(Me().ItemAmount(PurchaseableItemTypes::EnergyRefill, GameConsts::Energy::ENERGY_REFILL_PVE_ID), 0);
  EXPECT_FALSE(popup->IsDisplayedInStack());
  EXPECT_TRUE(closed);
}

// Fault: a refill's question answered after its potion had gone, spent elsewhere while the question stood, filled
// the energy for nothing. Now nothing is refilled, the popup stays and says that the bag is empty.
TEST_F(EnergyPopupTest, ARefillWhosePotionWentWhileItWasAskedFillsNothing) {
  StartNewPlayer();
  LoadScene("HomeScene");
  World().UseEnergy(World().EnergyRemaining());
  constexpr int32_t potion = GameConsts::Energy::ENERGY_REFILL_PVE_ID;
  Me().AddItemToInventory(PurchaseableItemTypes::EnergyRefill, potion, 1);
  const auto popup = Open(GetMoreEnergyPopup::ViewState::OutOfEnergy);
  ASSERT_TRUE(popup);
  if (!popup->RefillOptionAllowed()) GTEST_SKIP() << "world energy takes no refills in this content";

  popup->UseRefillTapped();
  Me().SubtractItemFromInventory(PurchaseableItemTypes::EnergyRefill, potion, 1);
  Accept("AcceptButton");
  EXPECT_EQ(World().EnergyRemaining(), 0);
  EXPECT_EQ(Me().ItemAmount(PurchaseableItemTypes::EnergyRefill, potion), 0);
  EXPECT_TRUE(popup->IsDisplayedInStack());
  EXPECT_TRUE(driver.Sees("\"Out of Refills\""));
}

// A battle that costs more than is left opens the popup over the pre-battle dialog, and nothing starts.
TEST_F(EnergyPopupTest, ABattleShortOfEnergyOffersTheEnergyPopupAndStartsNothing) {
  StartNewPlayer();
  LoadScene("HomeScene");
  const auto dialog =
      MapScreensManager::Instance()->GetScene().Root().GetInChildren<BattleEvent>(Search::IncludeInactive);
  ASSERT_TRUE(dialog);
  const auto enemy = MakeRef<Player>(AutoBattleSystem::GenerateArmyCharacterData(std::vector{1}, 1, 1, 0), false);
  const auto party = MakeRef<Player>(AutoBattleSystem::GenerateArmyCharacterData(std::vector{1}, 5, 1, 0), false);
  const auto battle =
      MakeRef<BattleInfo>(party, enemy, OverworldTile::CreateForBattle({1, 1, 1}, OverworldObject::Empty, 0));
  battle->energyCostOverride = World().EnergyRemaining() + 1;
  std::vector<PlayerBattleChoice> choices;
  dialog->PresentBattlePreview(battle, [&](PlayerBattleChoice choice) { choices.push_back(choice); });
  driver.Run(1);
  const int32_t energy = World().EnergyRemaining();

  dialog->FightButtonPressed();
  driver.Run(0.5);
  const auto popup = MapScreensManager::Instance()->GetScene().Root().GetInChildren<GetMoreEnergyPopup>();
  ASSERT_TRUE(popup && popup->IsDisplayedInStack());
  EXPECT_TRUE(choices.empty());
  EXPECT_EQ(World().EnergyRemaining(), energy);
  popup->Close();
  driver.Run(0.5);
  EXPECT_TRUE(dialog->IsDisplayedInStack());
}

// A button that is off says why through the advisor, when tapped.
TEST_F(EnergyPopupTest, ADisabledBattleButtonSaysWhyThroughTheAdvisor) {
  constexpr int32_t STRANGER = 340;  // a foe from the far south that a new player has never met
  StartNewPlayer();
  LoadScene("HomeScene");
  ASSERT_FALSE(Me().DoesPlayerKnowHero(STRANGER));
  const auto dialog =
      MapScreensManager::Instance()->GetScene().Root().GetInChildren<BattleEvent>(Search::IncludeInactive);
  const auto enemy =
      MakeRef<Player>(AutoBattleSystem::GenerateArmyCharacterData(std::vector{STRANGER}, 1, 1, 0), false);
  const auto party = MakeRef<Player>(AutoBattleSystem::GenerateArmyCharacterData(std::vector{1}, 5, 1, 0), false);
  dialog->PresentBattlePreview(
      MakeRef<BattleInfo>(party, enemy, OverworldTile::CreateForBattle({1, 1, 1}, OverworldObject::Empty, 0)),
      [](PlayerBattleChoice) {});
  driver.Run(1);

  driver.Tap("quickLockedButton");  // the cover over the grey button takes its taps
  driver.Wait("\"Quick battle is locked for unknown enemies\"");
  driver.Wait("\"Ok\"");
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// The top bar's world energy and its training dummies each open the popup of their own kind.
TEST_F(EnergyPopupTest, EachEnergyOfTheTopBarOpensItsOwnPopup) {
  StartNewPlayer();
  LoadScene("HomeScene");
  MapScreensManager::Instance()->ShowEnergyPopupTrain();
  driver.Run(0.5);
  EXPECT_TRUE(driver.Sees(std::string("\"") + GameConsts::Energy::ENERGY_POPUP_DESCRIPTION_GET_ENERGY_TRAIN + "\""));
  EXPECT_TRUE(driver.Sees("\"Buy * Training Dummies\""));
  const auto popup = MapScreensManager::Instance()->GetScene().Root().GetInChildren<GetMoreEnergyPopup>();
  popup->Close();
  driver.Run(0.5);

  MapScreensManager::Instance()->ShowEnergyPopupWorld();
  driver.Run(0.5);
  EXPECT_TRUE(driver.Sees(std::string("\"") + GameConsts::Energy::ENERGY_POPUP_DESCRIPTION_GET_ENERGY_WORLD + "\""));
}

// The opening of the popup tells which energy it offers and how much of it the player has left.
TEST_F(EnergyPopupTest, TheOpeningIsReportedWithTheEnergyAndItsBalance) {
  StartNewPlayer();
  LoadScene("HomeScene");
  World().UseEnergy(World().EnergyRemaining() - 3);
  const auto reported = [](const LogCapture& log, const std::string& fields) {
    return std::ranges::count(log.breadcrumbs,
                              "Reporting event 'ScreenOpen' " + fields + ";ScreenName=GetMoreEnergyPopup");
  };
  {
    LogCapture log;
    Open(GetMoreEnergyPopup::ViewState::OutOfEnergy)->Close();
    driver.Run(0.5);
    EXPECT_EQ(reported(log, "Energy Type=World;Energy Balance=3"), 1) << testing::PrintToString(log.breadcrumbs);
  }
  IPlayerEnergyManager& train = Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::Train);
  LogCapture log;
  MapScreensManager::Instance()->ShowEnergyPopupTrain();  // opened by the top bar alone
  driver.Run(0.5);
  EXPECT_EQ(reported(log, "Energy Type=Train;Energy Balance=" + std::to_string(train.EnergyRemaining())), 1)
      << testing::PrintToString(log.breadcrumbs);
}

// Without a potion in the bag the refill is off, and a tap on it says why.
TEST_F(EnergyPopupTest, TheRefillWithoutAPotionSaysWhyItIsOff) {
  StartNewPlayer();
  LoadScene("HomeScene");
  World().UseEnergy(World().EnergyRemaining());
  const auto popup = Open(GetMoreEnergyPopup::ViewState::OutOfEnergy);
  if (!popup->RefillOptionAllowed()) GTEST_SKIP() << "world energy takes no refills in this content";
  EXPECT_TRUE(driver.Sees("\"Out of Refills\""));
  driver.Tap("useRefillButton");
  driver.Wait("\"The bag holds no refill potion, my lord\"");
}

// Diamonds bought in the shop that a short purchase opened are weighed against the price once the popup is back on top.
TEST_F(EnergyPopupTest, ThePriceTakesTheDiamondsBoughtInTheShopThatAShortPurchaseOpened) {
  StartNewPlayer();
  LoadScene("HomeScene");
  World().UseEnergy(World().EnergyRemaining());
  Me().SpendDiamonds(static_cast<int32_t>(Me().Diamonds()), "test");
  const auto popup = Open(GetMoreEnergyPopup::ViewState::GetEnergy);
  ASSERT_TRUE(popup && popup->IsDisplayedInStack());
  const auto priceColor = [&] { return popup->Object().Find("buyEnergyButton/label")->Get<Text>()->GetColor(); };
  EXPECT_EQ(priceColor(), ButtonWithHeader::DetermineButtonTextColor(false));

  popup->BuyEnergyTapped();
  Accept("DiamondsButton");
  const Weak<ShopManager> shop = driver.GetEngine().Scenes().ActiveScene()->Root().GetInChildren<ShopManager>();
  ASSERT_TRUE(shop && shop->IsDisplayedInStack()) << "short of diamonds, the shop opens";
  EXPECT_EQ(World().EnergyRemaining(), 0);
  Me().AddDiamonds(popup->GetEnergyPopupCostInDiamonds());
  driver.Back();
  driver.Run(0.5);
  ASSERT_FALSE(shop->IsDisplayedInStack());
  ASSERT_TRUE(popup->IsDisplayedInStack());
  EXPECT_EQ(priceColor(), ButtonWithHeader::DetermineButtonTextColor(true));
}

}  // namespace
}  // namespace velmora
