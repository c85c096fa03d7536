/*
 * Opens the guild advisor's dialogs and tracks the one a screen has open. Apart from the missing
 * gold dialog, the dialog functions choose a text and pass it to one of three local helpers: a
 * message, an error or a question. Hold puts a dialog in the screen's handle and empties the
 * handle on dismissal. MayJoin uses Hold for its waiting-time refusal, and TakeBackgroundTap
 * passes a tap on to whatever the handle still holds.
 */
#include "screens/ui/guilds/guild_dialog_helper.h"

#include "engine/view.h"
#include "game/backend/gateway/error_data.h"
#include "game/guilds/guild_change_interval_checker.h"
#include "game/guilds/guild_consts.h"
#include "game/guilds/guild_texts.h"
#include "game/player/player.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora::GuildDialogHelper {
namespace {

constexpr int32_t ADVISOR = GuildUIConsts::AlertDialogCharacterID;

// Sets no cancel text, unlike Ask, so the dialog keeps the default for it.
Weak<CharacterAlertDialog> Say(const std::string& text, const std::string& button) {
  return CharacterAlertDialog::LoadDialog({.characterID = ADVISOR, .dialogText = text, .okStringLeft = button});
}

// The code's own text, or the general error when it has none.
Weak<CharacterAlertDialog> Error(const std::string& text) {
  return text.empty() ? CharacterAlertDialog::LoadGeneralErrorDialog(ADVISOR)
                      : CharacterAlertDialog::LoadErrorDialog(text, ADVISOR);
}

// Returns the dialog, not the player's answer: the caller must listen to the returned dialog
// before it carries out the action.
Weak<CharacterAlertDialog> Ask(const std::string& text, const std::string& accept) {
  return CharacterAlertDialog::LoadDialog({.characterID = ADVISOR,
                                           .dialogText = text,
                                           .okStringLeft = accept,
                                           .cancelStringLeft = "Cancel",
                                           .isAcceptButtonRed = true});
}

}  // namespace

Weak<CharacterAlertDialog> GuildIntervalConditionNotMetDialog(int64_t seconds, bool isCreate) {
  return Error(GuildTexts::IntervalConditionNotMet(seconds, isCreate));
}

Weak<CharacterAlertDialog> GuildCreateMissingGoldDialog() {
  return CharacterAlertDialog::LoadGoldNeededDialog("Create Guild", GuildDataConsts::GUILD_CREATION_COST);
}

Weak<CharacterAlertDialog> GuildCreatedDialog() { return Say(GuildTexts::CREATED, "GREAT!"); }

Weak<CharacterAlertDialog> GuildCreateErrorDialog(const ErrorData& error) { return GuildCreateEditErrorDialog(error); }

Weak<CharacterAlertDialog> GuildEditErrorDialog(const ErrorData& error) { return GuildCreateEditErrorDialog(error); }

// Creating and editing share this function, so a change to its texts shows in both.
Weak<CharacterAlertDialog> GuildCreateEditErrorDialog(const ErrorData& error) {
  return Error(GuildTexts::CreateEditError(error.code));
}

Weak<CharacterAlertDialog> GuildLeaveConfirmationDialog(const GuildItemData& guild,
                                                        int64_t secondsUntilRejoinPossible) {
  return Ask(GuildTexts::LeaveConfirmation(guild, secondsUntilRejoinPossible), "Leave");
}

// The empty text is what makes Error choose the general error dialog.
Weak<CharacterAlertDialog> GuildLeaveErrorDialog() { return Error(""); }

Weak<CharacterAlertDialog> GuildJoinedDialog(const std::string& name) {
  const Weak<CharacterAlertDialog> dialog = Say(GuildTexts::Joined(name), "LETS GO");
  // Loading may give no dialog, hence the check; the empty handle is then returned as it is.
  if (dialog) dialog->DisableDismissAndClose();
  return dialog;
}

Weak<CharacterAlertDialog> GuildJoinErrorDialog(const ErrorData& error) {
  return Error(GuildTexts::JoinError(error.code));
}

Weak<CharacterAlertDialog> GuildInvitedDialog() { return Say(GuildTexts::INVITED, "GREAT!"); }

// The error is not read, so each failure gives the same general dialog. The parameter keeps the
// signature that NoGuildPanel needs when it passes this function on as a callback.
Weak<CharacterAlertDialog> GuildInvitedErrorDialog(const ErrorData&) { return Error(""); }

Weak<CharacterAlertDialog> GuildRequestInviteSuccessDialog() { return Say(GuildTexts::REQUEST_SENT, "GREAT!"); }

Weak<CharacterAlertDialog> GuildRequestInviteErrorDialog(const ErrorData& error) {
  return Error(GuildTexts::RequestInviteError(error.code));
}

Weak<CharacterAlertDialog> GuildKickMemberConfirmDialog(const std::string& playerName) {
  return Ask(GuildTexts::KickConfirmation(playerName), "KICK");
}

Weak<CharacterAlertDialog> GuildNotInAnyGuildDialog() { return Say(GuildTexts::NOT_IN_ANY_GUILD, "OK"); }

Weak<CharacterAlertDialog> GuildKickMemberErrorDialog(const ErrorData&) { return Error(""); }

// The handler captures `held` by reference, so the handle must stay valid for as long as the
// dialog can be dismissed; a member of the owner fits. A dialog already in `held` is replaced
// here, not closed.
Weak<CharacterAlertDialog> Hold(Component& owner, Weak<CharacterAlertDialog>& held, Weak<CharacterAlertDialog> dialog) {
  held = dialog;
  if (held) held->onDismiss.Add(&owner, [&held] { held.Reset(); });
  return held;
}

// The waiting time is checked before the unlock, so a player who fails both hears only of the
// wait. With 3600 seconds left the interval dialog opens and the answer is false; with 0 the check
// moves on to the player. A null player counts as one without guilds.
bool MayJoin(Component& owner, Weak<CharacterAlertDialog>& held, const IGuildChangeIntervalChecker& interval,
             const Player* player) {
  if (const int64_t seconds = interval.SecondsUntilGuildJoinAllowed(); seconds > 0) {
    Hold(owner, held, GuildIntervalConditionNotMetDialog(seconds, false));
    return false;
  }
  if (player && player->AreGuildsUnlocked()) return true;
  // This popup is not put in `held`, so TakeBackgroundTap does not reach it. Without a screens
  // manager nothing is shown, and the answer is still false.
  if (const auto screens = MapScreensManager::Instance()) screens->ShowGuildGuardPopup();
  return false;
}

bool TakeBackgroundTap(Weak<CharacterAlertDialog>& held) {
  if (!held) return false;
  // If the press dismisses the dialog, the handler added by Hold has already emptied `held`, and
  // the Reset below changes nothing.
  held->HandleBackPressed();
  held.Reset();
  return true;
}

}  // namespace velmora::GuildDialogHelper
