/*
 * Opens character alerts for the start-up and hands each out as a weak handle that outlives its
 * dialog harmlessly. The list of alerts owns the handles, and every handle method checks that the
 * dialog is still there before touching it.
 */
#include "app/startup_alerts.h"

#include <functional>

#include "screens/ui/dialogs/character_alert_dialog.h"

namespace velmora {
namespace {

// Searches depth first and returns the first Button on an object of that name. A namesake without
// a Button yields nothing and its children are not searched, but the search goes on among its
// siblings.
Weak<engine::Button> FindButton(SceneObject& root, std::string_view name) {
  if (root.Name() == name) return root.Get<engine::Button>();
  for (const auto& child : root.Children()) {
    if (auto found = FindButton(*child, name)) return found;
  }
  return {};
}

}  // namespace

class StartupAlerts::Alert : public IStartupAlert, public Tracked {
 public:
  explicit Alert(Weak<CharacterAlertDialog> dialog) : dialog(std::move(dialog)) {
    this->dialog->onDismissed.Add(this, [this] { onDismissed(); });
  }

  const std::string& Text() const override {
    // The method returns a reference, so the empty text needs storage that outlasts the call.
    static const std::string NONE;
    return dialog ? dialog->DialogText()->GetText() : NONE;
  }
  void SetText(std::string text) override {
    if (dialog) dialog->DialogText()->SetText(std::move(text));
  }
  void SetDismissible(bool dismissible) override {
    if (!dialog) return;
    dialog->cannotBeDismissed = !dismissible;
    if (!dismissible) dialog->DisableDismissAndClose();
  }
  void SetAcceptInteractable(bool interactable) override {
    if (!dialog) return;
    if (const auto accept = FindButton(dialog->Object(), "AcceptButton")) accept->SetInteractable(interactable);
  }
  void Dismiss(bool accepted) override {
    if (dialog) dialog->Dismiss(accepted);
  }

  bool IsOpen() const override { return static_cast<bool>(dialog); }

 private:
  Weak<CharacterAlertDialog> dialog;
};

Weak<IStartupAlert> StartupAlerts::Open(StartupAlertContent content) {
  // Closed alerts are dropped only here, so a handle may stay valid after its dialog has gone,
  // until the next Open.
  std::erase_if(alerts, [](const Ref<Alert>& alert) { return !alert->IsOpen(); });
  AlertContent alert{
      .characterID = content.characterId, .dialogText = content.text, .okStringLeft = content.acceptText};
  if (!content.rejectText.empty()) alert.cancelStringLeft = content.rejectText;
  const auto dialog = CharacterAlertDialog::LoadDialog(alert);
  if (!dialog) return {};
  if (content.onAccept) dialog->onAccept.Add(dialog.Get(), [action = content.onAccept] { action(); });
  const auto opened = MakeRef<Alert>(dialog);
  opened->SetDismissible(content.dismissible);
  // This is the owning reference; without it the weak handle returned below would be empty.
  alerts.push_back(opened);
  return opened.Get();
}

}  // namespace velmora
