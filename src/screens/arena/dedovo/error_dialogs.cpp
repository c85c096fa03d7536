/*
 * Turns the arena's failures into alert dialogs and keeps the open one in dialog. The support and
 * connection messages first ask IsGuarded and give way to an open dialog or a tutorial; the
 * server, cycle and refusal messages go straight to DisplaySimpleErrorDialog. There, a message
 * whose words are already on screen joins the open dialog through openActions, while other words
 * open a dialog of their own. Closing runs the gathered actions and frees the slot.
 */
#include "screens/arena/dedovo/error_dialogs.h"

#include "core/text/format.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_support_mail.h"
#include "game/tutorials/i_tutorial_service.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

bool ErrorDialogs::IsGuarded() const { return dialog || tutorialService->IsTutorialPlaying(); }

void ErrorDialogs::DisplaySupportCancelError(const std::string& source) {
  if (IsGuarded()) return;
  dialog = CharacterAlertDialog::LoadDialog({.characterID = IAlertDialogs::ADVISOR,
                                             .dialogText = gameFlow->NoOnlineInteractionsReason(),
                                             .okStringLeft = "Support",
                                             .cancelStringLeft = "Cancel"});
  if (dialog) {
    dialog->onAccept.Add(this, [this, source] {
      // Cleared before the mail is started, so the guard no longer counts this dialog as open.
      dialog = nullptr;
      supportMail->SendSupportEmail({.source = source, .subject = "Velmora Support", .shouldUploadSaveFile = true});
    });
    dialog->onDismiss.Add(this, [this] { dialog = nullptr; });
  }
  connection->RefreshConnectionStatusIfOffline();
}

void ErrorDialogs::DisplayConnectionError() {
  if (IsGuarded()) return;
  DisplaySimpleErrorDialog(CONNECTION_ERROR, std::nullopt, {}, {});
  connection->RefreshConnectionStatusIfOffline();
}

void ErrorDialogs::DisplayInternalServerError(const std::string& analyticsEventName, std::function<void()> closeAction,
                                              int32_t errorCode) {
  DisplaySimpleErrorDialog(INTERNAL_ERROR, errorCode, std::move(closeAction), analyticsEventName);
}

void ErrorDialogs::DisplayCycleEnded() { DisplaySimpleErrorDialog(CYCLE_ENDED, std::nullopt, {}, {}); }

void ErrorDialogs::DisplayRefusal(const std::string& analyticsEventName, const std::string& refusal,
                                  int32_t errorCode) {
  // Reported here, with nullopt passed below, so the code is neither shown to the player nor
  // reported twice.
  analyticsManager->ReportDedOvoError(analyticsEventName, errorCode);
  DisplaySimpleErrorDialog(refusal, std::nullopt, {}, {});
}

void ErrorDialogs::DisplaySimpleErrorDialog(const std::string& msg, std::optional<int32_t> errorCode,
                                            std::function<void()> onClosedAction,
                                            const std::string& analyticsEventName) {
  std::string text = msg;
  if (errorCode) {
    text = Format("{0} ({1})", msg, *errorCode);
    // Comes before the check for repeated words, so a failure that joins an open dialog still
    // reaches analytics. With code 503 the text ends in "(503)", so the same message with another
    // code counts as different words.
    analyticsManager->ReportDedOvoError(analyticsEventName, *errorCode);
  }
  // One failure is often told by several of the arena's calls at once: while the same words are open, they are not
  // said again, and what the later ones do on closing is done when the open dialog closes.
  if (dialog && openText == text && openActions) {
    if (onClosedAction) openActions->push_back(std::move(onClosedAction));
    return;
  }
  const Weak<CharacterAlertDialog> opened = CharacterAlertDialog::LoadDialog(
      {.characterID = IAlertDialogs::ADVISOR, .dialogText = text, .okStringLeft = "OK"});
  dialog = opened;
  openText = text;
  openActions = std::make_shared<std::vector<std::function<void()>>>();
  if (!opened) return;
  if (onClosedAction) openActions->push_back(std::move(onClosedAction));
  // The base raises its dismissal right after the accept of the same close: the actions run once.
  auto closed = std::make_shared<bool>(false);
  const auto onClosed = [this, opened, closed, actions = openActions] {
    // Both handlers hold a copy of this lambda but share one flag through the pointer; a plain
    // captured bool would be separate in each copy.
    if (std::exchange(*closed, true)) return;
    // Another message may have replaced this dialog meanwhile, and its state must survive the late
    // close of the older one.
    if (dialog.Get() == opened.Get()) {
      dialog = nullptr;
      openActions = nullptr;
    }
    // The list is emptied before the first action runs, so an action may open a new error dialog
    // without touching the list being walked.
    for (const auto& action : std::exchange(*actions, {})) action();
  };
  opened->onAccept.Add(this, onClosed);
  opened->onDismiss.Add(this, onClosed);
}

}  // namespace velmora
