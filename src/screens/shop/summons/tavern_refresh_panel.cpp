/*
 * Counts down to the next refresh of the tavern's hero orb supplies and lets the player buy an
 * early one for diamonds. When the countdown ends, the shop is reloaded and the countdown starts
 * anew. A manual request ends in a plain reload, a refusal or a paid offer, and callbacks hold the
 * panel weakly because timers and dialogs may outlive it.
 */
#include "screens/shop/summons/tavern_refresh_panel.h"

#include "core/text/format.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_tavern_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"
#include "screens/shop/shop/shop_manager.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

namespace {

constexpr char NO_MORE_REFRESHES[] = "My lord, I can no longer refresh the supplies today.";
constexpr char REFRESH_OFFER[] = "My lord, should I refresh my hero orb supplies right now?\n({0} times remaining)";

}  // namespace

void TavernRefreshPanel::Bind(Binder& b) {
  Component::Bind(b);
  b("timerVisuals", timerVisuals);
  b("ManualRefreshRequested", &TavernRefreshPanel::ManualRefreshRequested);
}

// Looked up afresh for each use and null without a local player, so callers test it and do not
// store it.
PlayerTavernData* TavernRefreshPanel::TavernData() const {
  const Ref<Player> player = FindLocalPlayer();
  return player ? player->Data().tavernData.Get() : nullptr;
}

void TavernRefreshPanel::OnEnabled() {
  Component::OnEnabled();
  StartCountdown();
}

void TavernRefreshPanel::OnDisabled() {
  if (timerVisuals) timerVisuals->SetRefreshMethod({}, false);
  Component::OnDisabled();
}

void TavernRefreshPanel::StartCountdown() {
  if (!timerVisuals) return;
  const Weak<TavernRefreshPanel> self(this);
  timerVisuals->SetRefreshMethod(
      [self]() -> int64_t {
        const PlayerTavernData* tavern = self ? self->TavernData() : nullptr;
        // Without tavern data the countdown reads zero.
        return tavern ? tavern->SecondsToRefresh() : 0;
      },
      true,
      [self] {
        if (self) self->TimerCompleted();
      });
}

void TavernRefreshPanel::TimerCompleted() {
  OnTimerCompleted();
  // The shop draws the supplies that are due as it reloads.
  ReloadShop();
  // Has to follow the reload; started earlier, it would read the time that has just run out.
  StartCountdown();
}

void TavernRefreshPanel::ReloadShop() {
  if (const auto shop = Object().GetInParents<ShopManager>()) shop->ReloadScreenData();
}

void TavernRefreshPanel::ManualRefreshRequested() {
  PlayerTavernData* tavern = TavernData();
  if (!tavern) return;
  // With less than a second left the regular refresh is due, so nothing is sold.
  if (tavern->SecondsToRefresh() < 1) {
    ReloadShop();
    return;
  }
  const int32_t remaining = MANUAL_REFRESHES - tavern->resetsUsed;
  // Once resetsUsed reaches MANUAL_REFRESHES, remaining is 0 and the merchant refuses.
  if (remaining < 1) {
    Attach(CharacterAlertDialog::LoadDefaultDialog(CharacterAlertDialog::MERCHANT_ID, NO_MORE_REFRESHES));
    return;
  }
  Attach(CharacterAlertDialog::LoadDiamondsSpendDialog(
      RefreshCost(tavern->resetsUsed), CharacterAlertDialog::MERCHANT_ID, Format(REFRESH_OFFER, remaining), USAGE));
  if (!alertDialog) return;
  const Weak<TavernRefreshPanel> self(this);
  alertDialog->onAccept.Add(this, [self] {
    if (!self) return;
    // The diamonds are spent by the dialog; the new supplies and the count are saved with them.
    if (const Ref<Player> player = FindLocalPlayer()) GoldSystem::RefreshTavernDataIfNeeded(*player, true);
    // Requested after the refresh so that the save holds its result.
    self->saveGameService->RequestSaveGame(true);
    self->ReloadShop();
  });
}

// Keeps the one current dialog and forgets it on dismissal; a null dialog just clears the handle.
void TavernRefreshPanel::Attach(Weak<CharacterAlertDialog> dialog) {
  alertDialog = std::move(dialog);
  if (!alertDialog) return;
  const Weak<TavernRefreshPanel> self(this);
  alertDialog->onDismissed.Add(this, [self] {
    if (self) self->alertDialog.Reset();
  });
}

}  // namespace velmora
