/*
 * Warns the player that the treasury has no room for another chest, and reports the answer to the
 * analytics. Both public warnings open the same alert with a different second button: one each
 * time it is called, the other only until a stored flag is cleared. The view model also passes
 * treasury changes on through OnDataChanged between Initialize and Dispose.
 */
#include "screens/ui/dialogs/treasury_full_view_model.h"

#include "core/signals/signal_bus.h"
#include "game/data/consts/chest_consts.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "game/shop/treasury/treasury_changed_signal.h"
#include "platform/preferences.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

namespace {

using namespace GameConsts::Treasury;
using namespace GameConsts::Treasury::Analytics::FullDialog;

Weak<CharacterAlertDialog> LoadFullAlert(const char* secondButton) {
  return CharacterAlertDialog::LoadDialog({.characterID = CharacterAlertDialog::SERGEANT_ID,
                                           .dialogText = TREASURY_FULL_DIALOG_TEXT,
                                           .okStringLeft = TREASURY_FULL_TREASURY_BUTTON,
                                           .cancelStringLeft = secondButton});
}

void ShowTreasury() {
  if (const auto screens = MapScreensManager::Instance()) screens->ShowTreasury();
}

}  // namespace

void TreasuryFullViewModel::Initialize() {
  signalBus->Subscribe<TreasuryChangedSignal>(this, &TreasuryFullViewModel::Changed);
}

void TreasuryFullViewModel::Dispose() { signalBus->UnsubscribeAll<TreasuryChangedSignal>(this); }

bool TreasuryFullViewModel::IsTreasuryFull() const { return !chestManager->HasRoomForChest(); }

// With nothing stored yet the default is true, so a new player counts as not yet warned.
bool TreasuryFullViewModel::IsFirstTime() const { return PlayerPrefsHelper::GetBool(PREF_KEY_IS_FIRST_TIME, true); }

void TreasuryFullViewModel::SetIsFirstTime(bool value) { PlayerPrefsHelper::SetBool(PREF_KEY_IS_FIRST_TIME, value); }

void TreasuryFullViewModel::ShowTreasuryFullAlertDialog(const std::string& analyticsGameSource,
                                                        const std::string& analyticsOpenedBy) {
  const Weak<CharacterAlertDialog> dialog = LoadFullAlert(TREASURY_FULL_BACK_BUTTON);
  if (!dialog) return;
  const Weak<TreasuryFullViewModel> self(this);
  // The strings are copied into the lambda because the player answers after this method has
  // returned, when the references may no longer be valid. The weak self skips the report if the
  // view model is gone by then.
  const auto report = [self, analyticsGameSource, analyticsOpenedBy](const char* choice) {
    if (self) self->analytics->ReportFullTreasuryDialog(choice, analyticsGameSource, analyticsOpenedBy);
  };
  dialog->onAccept.Add([report] {
    report(PLAYER_CHOICE_TREASURY);
    ShowTreasury();
  });
  // The back button and a cancel count as the same choice.
  dialog->onReject.Add([report] { report(PLAYER_CHOICE_DISCARD); });
  dialog->onCancel.Add([report] { report(PLAYER_CHOICE_DISCARD); });
}

// The callback runs at once when there is room, when the flag is already cleared or when no alert
// could be made. Otherwise it waits for the second button; going to the treasury or cancelling
// never runs it.
void TreasuryFullViewModel::ShowTreasuryFullAlertOnlyFirstTimeAndDo(std::function<void()> callback,
                                                                    const std::string& analyticsGameSource) {
  if (!IsTreasuryFull() || !IsFirstTime()) {
    if (callback) callback();
    return;
  }
  const Weak<CharacterAlertDialog> dialog = LoadFullAlert(TREASURY_FULL_EXPLORE_BUTTON);
  if (!dialog) {
    // The flag is left untouched here, since the player has seen no warning yet.
    if (callback) callback();
    return;
  }
  const Weak<TreasuryFullViewModel> self(this);
  const auto report = [self, analyticsGameSource](const char* choice) {
    if (self) self->analytics->ReportFullTreasuryDialog(choice, analyticsGameSource, OPENED_BY_AUTO);
  };
  dialog->onAccept.Add([self, report] {
    report(PLAYER_CHOICE_TREASURY);
    // Cleared only by the two buttons. The choice is thus stored before the screen changes or the
    // callback goes on.
    if (self) self->SetIsFirstTime(false);
    ShowTreasury();
  });
  dialog->onReject.Add([self, report, callback = std::move(callback)] {
    report(PLAYER_CHOICE_EXPLORE);
    if (self) self->SetIsFirstTime(false);
    if (callback) callback();
  });
  // A cancel leaves the flag set, so the warning can come again on the next call.
  dialog->onCancel.Add([report] { report(PLAYER_CHOICE_DISCARD); });
}

}  // namespace velmora
