/*
 * Shows the count of living heroes, the time to the next revival and the price of reviving all,
 * and carries out the purchase after a confirming dialog. Init must supply the manager before the
 * texts, the button or a tap can work, either from a caller or through ReloadScreenData. The
 * count, time and price are read from that manager.
 */
#include "screens/maps_view/encounters/revive_heroes_popup.h"

#include "engine/text/text.h"
#include "game/data/consts/system_consts.h"
#include "game/player/player.h"
#include "game/player/revive/player_revive_popup_manager.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/dialog_widgets.h"
#include "screens/ui/timers/text_timer_visuals.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

void ReviveHeroesPopup::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("currentReviveText", currentReviveText);
  b("buyReviveButton", buyReviveButton);
  b("buyReviveButtonTitle", buyReviveButtonTitle);
  b("buyReviveButtonContainer", buyReviveButtonContainer);
  b("timerVisuals", timerVisuals);
  b.Optional("topPanelController", topPanelController);
  b("ReviveTapped", &ReviveHeroesPopup::ReviveTapped);
}

void ReviveHeroesPopup::Init(PlayerRevivePopupManager& manager, std::string newSource) {
  playerRevivePopupManager = &manager;
  source = std::move(newSource);
  // The manager is set up for this source before the texts and the price are read from it.
  manager.Init(source);
  RefreshTexts();
  SetupBuyButton();
  SetupTopHud();
}

// Opened through the scene's screens, it counts the scene's campaign heroes.
void ReviveHeroesPopup::ReloadScreenData() {
  // A manager given through Init stays; the scene's own is only the fallback.
  if (playerRevivePopupManager) return;
  if (PlayerRevivePopupManager* manager = scenePopupManager.TryGet()) Init(*manager, source);
}

void ReviveHeroesPopup::OnGainedFocus() {
  ModalPopup::OnGainedFocus();
  if (playerRevivePopupManager) SetupBuyButton();
}

void ReviveHeroesPopup::RefreshTexts() {
  currentReviveText->SetText(playerRevivePopupManager->AliveOutOfTotalString());
  timerVisuals->Object().SetActive(true);
  // RefreshTexts hands itself over as a callback, so each run renews the count and sets the timer
  // up again. The lambda holds a plain pointer, so the manager must outlive its use by the timer.
  timerVisuals->SetRefreshMethod([manager = playerRevivePopupManager] { return manager->SecondsToNextRevive(); }, true,
                                 [this] { RefreshTexts(); }, std::string(GameConsts::REVIVE_POPUP_TIMER_FORMAT));
}

void ReviveHeroesPopup::SetupBuyButton() {
  const int32_t cost = playerRevivePopupManager->GetDiamondCost();
  buyReviveButtonTitle->SetText(std::to_string(cost));
  const Ref<Player> player = LocalPlayer();
  // With a cost of 50, a balance of 50 passes and 49 does not; without a player it also fails.
  // Only the text colour depends on this, and the button stays tappable.
  buyReviveButtonContainer->SetButtonTextColor(player && player->Diamonds() >= cost);
  buyReviveButton->SetInteractable(true);
}

void ReviveHeroesPopup::SetupTopHud() {
  if (topPanelController) topPanelController->SetState({}, {TopPanelCurrency::Diamond}, false);
}

void ReviveHeroesPopup::ReviveTapped() {
  const auto dialog = CharacterAlertDialog::LoadBuyReviveWithDiamondsDialog(playerRevivePopupManager->GetDiamondCost());
  if (!dialog) return;
  SetAlertDialog(dialog);
  dialog->onAccept.Add(this, [this] {
    // The heroes are revived before OnPurchase runs, so its listener finds them already standing.
    playerRevivePopupManager->ReviveAllCharactersAndIncreaseReviveCount();
    CloseIfShowing();
    RefreshTexts();
    if (OnPurchase) OnPurchase();
  });
  dialog->onDismiss.Add(this, [this] { SetupBuyButton(); });
}

}  // namespace velmora
