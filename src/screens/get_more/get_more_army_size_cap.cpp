/*
 * Sells the next army cap upgrade for gold or diamonds. The view model takes caps and prices from
 * the army cap manager and balances from the local player, and the view copies the resulting texts
 * into its controls. While the screen is enabled, a change in either balance raises RefreshUi,
 * which reloads all the texts. A purchase that succeeds raises PurchaseCompleted, which closes the
 * screen; a player who is short of the price is sent through an alert first.
 */
#include "screens/get_more/get_more_army_size_cap.h"

#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/data/consts/get_more_consts.h"
#include "game/player/army/army_cap_purchase.h"
#include "game/player/army/i_army_cap_size_manager.h"
#include "game/player/player.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/dialogs/character_alert_dialog.h"

namespace velmora {

namespace {

using namespace GameConsts::GetMoreArmyCap;

constexpr char GOLD_USAGE[] = "Upgrade Army Cap";

// The amount reads the same either way; a price the player can't pay is only wrapped in a red
// colour tag.
std::string PriceText(int32_t price, bool affordable) {
  const std::string text = ToGameString(price, GameStringShortenFormatCondition::From100K);
  return affordable ? text : "<color=#FF0000>" + text + "</color>";
}

}  // namespace

// The view model.

Ref<Player> GetMoreArmySizeCapScreenViewModel::LocalPlayer() const { return localPlayerProvider->LocalPlayer(); }

void GetMoreArmySizeCapScreenViewModel::Listen() {
  // Removing the earlier handlers first keeps a repeated call from subscribing twice.
  StopListening();
  // The player is remembered because the handlers must come off the same one they were added to,
  // even if another player is local by then.
  listened = LocalPlayer();
  if (!listened) return;
  listened->onPlayerGoldChanged.Add(this, [this] { RefreshUi(); });
  listened->onPlayerDiamondsChanged.Add(this, [this] { RefreshUi(); });
}

void GetMoreArmySizeCapScreenViewModel::StopListening() {
  if (listened) {
    listened->onPlayerGoldChanged.RemoveAll(this);
    listened->onPlayerDiamondsChanged.RemoveAll(this);
  }
  listened = nullptr;
}

std::string GetMoreArmySizeCapScreenViewModel::Title() const {
  return DidReachMaxCap() ? ARMY_CAP_REACHED : EXPAND_ARMY_CAP;
}

std::string GetMoreArmySizeCapScreenViewModel::Description() const { return ARMY_CAP_DESCRIPTION; }

int32_t GetMoreArmySizeCapScreenViewModel::CurrentArmySizeCap() const { return armyCap->CurrentArmyCap(); }

int32_t GetMoreArmySizeCapScreenViewModel::NextUpgradeArmySizeCap() const { return armyCap->NextUpgradeArmyCap(); }

int32_t GetMoreArmySizeCapScreenViewModel::NextUpgradeCostInGold() const { return armyCap->NextUpgradeCostInGold(); }

int32_t GetMoreArmySizeCapScreenViewModel::NextUpgradeCostInDiamonds() const {
  return armyCap->NextUpgradeCostInDiamonds();
}

bool GetMoreArmySizeCapScreenViewModel::CanAffordUpgradeWithGold() const {
  const Ref<Player> player = LocalPlayer();
  // Without a local player nothing is affordable, so the price shows in red. A balance equal to
  // the price is enough: 500 gold pays for 500.
  return player && player->Gold() >= NextUpgradeCostInGold();
}

bool GetMoreArmySizeCapScreenViewModel::CanAffordUpgradeWithDiamonds() const {
  const Ref<Player> player = LocalPlayer();
  return player && player->Diamonds() >= NextUpgradeCostInDiamonds();
}

std::string GetMoreArmySizeCapScreenViewModel::NextUpgradeCostInGoldString() const {
  return PriceText(NextUpgradeCostInGold(), CanAffordUpgradeWithGold());
}

std::string GetMoreArmySizeCapScreenViewModel::NextUpgradeCostInDiamondsString() const {
  return PriceText(NextUpgradeCostInDiamonds(), CanAffordUpgradeWithDiamonds());
}

bool GetMoreArmySizeCapScreenViewModel::DidReachMaxCap() const { return armyCap->DidReachMaxCap(); }

void GetMoreArmySizeCapScreenViewModel::PurchaseWithGold() {
  // Read once and passed on, so the alert and the purchase that follows its acceptance work with
  // the same figure.
  const int32_t price = NextUpgradeCostInGold();
  if (CanAffordUpgradeWithGold()) return SpendGoldAndPerformUpgrade(price);
  // The alert offers to buy the missing gold; only once it is bought is the cap raised.
  const auto alert = CharacterAlertDialog::LoadGoldNeededDialog(GOLD_USAGE, price);
  // With no alert to accept, the attempt ends here and nothing is spent.
  if (!alert) return;
  alert->onAccept.Add(this, [this, price, alert] {
    if (alert) alert->onAccept.RemoveAll(this);
    SpendGoldAndPerformUpgrade(price);
  });
}

void GetMoreArmySizeCapScreenViewModel::PurchaseWithDiamonds() {
  // Follows the same path as gold, with the balance and the alert in diamonds.
  const int32_t price = NextUpgradeCostInDiamonds();
  if (CanAffordUpgradeWithDiamonds()) return SpendDiamondsAndPerformUpgrade(price);
  const auto alert = CharacterAlertDialog::LoadDiamondsNeededDialog(GOLD_USAGE, price);
  if (!alert) return;
  alert->onAccept.Add(this, [this, price, alert] {
    if (alert) alert->onAccept.RemoveAll(this);
    SpendDiamondsAndPerformUpgrade(price);
  });
}

void GetMoreArmySizeCapScreenViewModel::SpendGoldAndPerformUpgrade(int32_t gold) { PerformUpgrade(false, gold); }

void GetMoreArmySizeCapScreenViewModel::SpendDiamondsAndPerformUpgrade(int32_t diamonds) {
  PerformUpgrade(true, diamonds);
}

void GetMoreArmySizeCapScreenViewModel::PerformUpgrade(bool withDiamonds, int32_t price) {
  const Ref<Player> player = LocalPlayer();
  // The result of Purchase decides what the screen does: if it fails, or there is no player,
  // PurchaseCompleted is not raised and the screen stays open.
  if (!player || !ArmyCapPurchase::Purchase(*player, *armyCap, *analytics, withDiamonds, price)) return;
  PurchaseCompleted();
}

// The view.

void GetMoreArmySizeCapScreen::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("titleText", title);
  b("currentCap", currentCap);
  b("upgradedCap", upgradedCap);
  b("descriptionText", descriptionText);
  b("purchaseWithGoldButton", purchaseWithGoldButton);
  b("purchaseWithDiamondsButton", purchaseWithDiamondsButton);
  // These two entries bind methods rather than fields, which lets the template refer to them by
  // name.
  b("PurchaseWithGold", &GetMoreArmySizeCapScreen::PurchaseWithGold);
  b("PurchaseWithDiamonds", &GetMoreArmySizeCapScreen::PurchaseWithDiamonds);
}

void GetMoreArmySizeCapScreen::OnCreated() {
  ModalPopup::OnCreated();
  // These two subscriptions last until the screen is destroyed, unlike the balance handlers, which
  // come and go each time it is enabled or disabled.
  UntilDestroyed().Add(viewModel->RefreshUi, [this] { ReloadScreenData(); });
  UntilDestroyed().Add(viewModel->PurchaseCompleted, [this] { Close(); });
}

void GetMoreArmySizeCapScreen::OnEnabled() {
  // Subscribing on each enabling means that a screen shown again follows whoever is the local
  // player at that moment.
  viewModel->Listen();
  ModalPopup::OnEnabled();
}

void GetMoreArmySizeCapScreen::OnDisabled() {
  // Takes the view model's handlers off the player, so a hidden screen is not reloaded by balance
  // changes.
  viewModel->StopListening();
  ModalPopup::OnDisabled();
}

// Runs whenever RefreshUi is raised and reads every value afresh. A balance change appears here as
// a price switching colour: at a price of 600, the gold button is red with 599 gold and plain with
// 600.
void GetMoreArmySizeCapScreen::ReloadScreenData() {
  title->SetText(viewModel->Title());
  descriptionText->SetText(viewModel->Description());
  currentCap->SetText(Format("{0}", viewModel->CurrentArmySizeCap()));
  upgradedCap->SetText(Format("{0}", viewModel->NextUpgradeArmySizeCap()));
  purchaseWithGoldButton->SetLeftText(viewModel->NextUpgradeCostInGoldString());
  purchaseWithDiamondsButton->SetLeftText(viewModel->NextUpgradeCostInDiamondsString());
}

}  // namespace velmora
