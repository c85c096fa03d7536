/*
 * Forwards requests for dialogs to CharacterAlertDialog, so that callers need to know the
 * interface alone.
 */
#include "screens/ui/dialogs/alert_dialogs.h"

#include "screens/ui/dialogs/character_alert_dialog.h"

namespace velmora {

Weak<IAlertDialog> AlertDialogs::LoadDefaultDialog(int32_t speakerId, const std::string& text) {
  return CharacterAlertDialog::LoadDefaultDialog(speakerId, text);
}

Weak<IAlertDialog> AlertDialogs::LoadQuestion(int32_t speakerId, const std::string& text, const std::string& acceptText,
                                              const std::string& rejectText, std::function<void()> onAccept) {
  const auto dialog = CharacterAlertDialog::LoadDialog(
      {.characterID = speakerId, .dialogText = text, .okStringLeft = acceptText, .cancelStringLeft = rejectText});
  // A null dialog is handed back as it is. An empty callback is not added, since calling an empty
  // std::function throws.
  if (dialog && onAccept) dialog->onAccept.Add(std::move(onAccept));
  return dialog;
}

}  // namespace velmora
