/*
 * Runs a purchase from a tap to its outcome, for screens that derive from it. Products priced in
 * real money go to the store, whose answer comes back through the purchase events; those priced in
 * game currency first ask for approval in a dialog and are then bought on the spot. Both paths
 * meet in ShowSuccessDialog, which requests a save and calls PurchaseProcessCompleted. One dialog
 * at a time is attached, and whether it is an approval decides what its closing means.
 */
#include "screens/shop/store/iap_modal_popup.h"

#include "core/text/format.h"
#include "game/data/consts/shop_consts.h"
#include "game/data/remote/i_remote_config_manager.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_save_game_service.h"
#include "game/shop/store/currency_purchase.h"
#include "game/shop/store/in_app_purchase_service.h"
#include "screens/ui/dialogs/character_alert_dialog.h"

namespace velmora {

// The store's answers are heard only while the screen is enabled; the subscriptions end when it is
// disabled.
void IAPModalPopup::OnEnabled() {
  ModalPopup::OnEnabled();
  UntilDisabled().Add(purchases->onPurchaseSucceeded, &IAPModalPopup::OnPurchaseSucceeded);
  UntilDisabled().Add(purchases->onPurchaseFailed, &IAPModalPopup::OnPurchaseFailed);
}

void IAPModalPopup::PurchaseIAP(Ref<IAPBase> item) {
  if (!item) return;
  if (item->Currency() == PurchaseCurrency::Fiat) {
    HandleInAppFiatCurrencyPurchase(std::move(item));
  } else {
    HandleInAppCurrencyPurchase(std::move(item));
  }
}

// Not a mere query: when purchases are blocked it also puts up the merchant's message. Only the
// real-money path asks it.
bool IAPModalPopup::IsPurchasingBlocked() {
  if (!remoteConfig->SystemValues().SystemBlockInAppPurchases()) return false;
  Attach(CharacterAlertDialog::LoadDefaultDialog(CharacterAlertDialog::MERCHANT_ID,
                                                 GameConsts::Shop::SHOP_PURCHASING_SYSTEM_BLOCK));
  return true;
}

void IAPModalPopup::HandleInAppFiatCurrencyPurchase(Ref<IAPBase> item) {
  if (IsPurchasingBlocked()) return;
  // Lowered before the store is called, because the success or failure handler may run inside
  // StartPurchase and raise it. Lowered afterwards, it would wipe out that answer and a waiting
  // dialog would come up for a purchase already settled.
  didIAPPurchaseFinished = false;
  selectedIAP = item;
  if (purchases->StartPurchase(item)) {
    saveGameService->RequestSaveGame(true);
    return;
  }
  // A store that answered within the call has already said what happened.
  if (!didIAPPurchaseFinished) ShowPurchaseStartMessage(item->MerchantDescription() + WAITING_SUFFIX);
}

void IAPModalPopup::ShowPurchaseStartMessage(const std::string& text) {
  const auto dialog = CharacterAlertDialog::LoadDialog(
      {.characterID = CharacterAlertDialog::MERCHANT_ID, .dialogText = text, .okStringLeft = std::string(DONE)});
  Attach(dialog);
  if (dialog) dialog->SetWaiting(true);
}

// Turns the waiting dialog into the result when one is attached, and opens a new one otherwise, as
// when the store fails within the call and no waiting dialog was shown.
void IAPModalPopup::ShowPurchaseEndMessage(const std::string& text) {
  if (attached) {
    attached->DialogText()->SetText(text);
    attached->SetWaiting(false);
    return;
  }
  Attach(CharacterAlertDialog::LoadDialog(
      {.characterID = CharacterAlertDialog::MERCHANT_ID, .dialogText = text, .okStringLeft = std::string(DONE)}));
}

// The rewards are used only to report recruited heroes; nothing is granted here.
// PurchaseProcessCompleted comes last, when the dialog is detached, the save requested and the
// selected product cleared.
void IAPModalPopup::ShowSuccessDialog(const IAPBase::Rewards& rewards) {
  didIAPPurchaseFinished = true;
  ReportRecruits(rewards);
  // Closed by the purchase, not by the player: its closing says nothing of what was bought.
  if (const Weak<CharacterAlertDialog> dialog = std::exchange(attached, {})) {
    // Ended before Dismiss, so that AttachedClosed does not hear this closing and report an
    // approval as declined.
    heardOfAttached.End();
    attachedIsApproval = false;
    SetAlertDialog({});
    dialog->SetWaiting(false);
    dialog->Dismiss(false);
  }
  saveGameService->RequestSaveGame(true);
  selectedIAP.Reset();
  PurchaseProcessCompleted(true);
}

void IAPModalPopup::ReportRecruits(const IAPBase::Rewards& rewards) {
  for (const Ref<PlayerReward>& reward : rewards) {
    if (reward->rewardType != RewardType::hero) continue;
    if (const Ref<Character> hero = reward->GetCharacter()) analyticsManager->ReportRecruit(*hero, "Purchase");
  }
}

// The grant carries two lists: the full rewards go to the presentation, the hero rewards to the
// recruit report.
void IAPModalPopup::OnPurchaseSucceeded(const PurchaseGrant& grant) {
  if (IVictoryAnimationManager* presentation = Presentation()) {
    // The store has granted them already: the presentation only shows them.
    presentation->skipNextCollection = true;
    presentation->PresentIAPPurchased({}, grant.rewards);
    presentation->skipNextCollection = false;
  }
  ShowSuccessDialog(grant.heroRewards);
}

void IAPModalPopup::OnPurchaseFailed(int32_t reasonCode) {
  didIAPPurchaseFinished = true;
  ShowPurchaseEndMessage(Format(FAILED_TEXT, reasonCode));
}

// The approval's listener holds the product itself but the screen only weakly. If the purchase
// yields nothing, the dialog stays marked as an approval and its closing reports false. If it
// succeeds, PurchaseProcessCompleted is called twice, with true from ShowSuccessDialog and then
// with false, so overrides must cope with that order.
void IAPModalPopup::HandleInAppCurrencyPurchase(Ref<IAPBase> item) {
  const auto dialog = CharacterAlertDialog::LoadCurrencyApproveDialog(
      item->Currency(), item->InappCurrencyPrice(), CharacterAlertDialog::MERCHANT_ID,
      Format(APPROVE_TEXT, item->ToString()), item->AnalyticsIdWithFallback());
  Attach(dialog, true);
  if (!dialog) return;
  const Weak<IAPModalPopup> self(this);
  dialog->onAccept.Add(this, [self, item] {
    if (!self) return;
    const Ref<Player> player = self->LocalPlayer();
    if (!player) return;
    // Paid and granted before anything can interrupt them.
    const std::optional<IAPBase::Rewards> bought = CurrencyPurchase::Buy(*player, *item, *self->purchases);
    if (!bought) return;
    const IAPBase::Rewards& rewards = *bought;
    self->ShowSuccessDialog(rewards);
    if (IVictoryAnimationManager* presentation = self->Presentation()) {
      presentation->skipNextCollection = true;
      presentation->PresentIAPPurchased({}, rewards);
      presentation->skipNextCollection = false;
    }
    item->PurchaseProcessCompleted();
    // The approval has closed with the purchase, and says so after it, as it does when it closes unaccepted.
    if (self) self->PurchaseProcessCompleted(false);
  });
}

// Listening to the previous dialog ends first, so its later closing cannot clear the new one; it
// is let go, not dismissed. An empty dialog leaves nothing attached and the approval mark down.
void IAPModalPopup::Attach(Weak<CharacterAlertDialog> dialog, bool isApproval) {
  heardOfAttached.End();
  attached = std::move(dialog);
  attachedIsApproval = attached && isApproval;
  SetAlertDialog(attached);
  if (attached) heardOfAttached.Add(attached->onDismissed, &IAPModalPopup::AttachedClosed);
}

void IAPModalPopup::AttachedClosed() {
  attached.Reset();
  SetAlertDialog({});
  // Only a price declined ends a purchase here: the merchant's waiting and failure dialogs close after the store has
  // answered, and a blocked purchase never started.
  if (std::exchange(attachedIsApproval, false)) PurchaseProcessCompleted(false);
}

// Null when there is no source for the presentation or it fails to deliver one. Callers then skip
// the show, and the purchase completes all the same.
IVictoryAnimationManager* IAPModalPopup::Presentation() const {
  if (!victoryAnimations) return nullptr;
  const auto found = victoryAnimations->Get();
  return found.IsOk() ? found.Value() : nullptr;
}

}  // namespace velmora
