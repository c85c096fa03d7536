#pragma once

#include "screens/ui/stack/presentable_screen.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

class IAnalyticsManager;

// A screen that a tap on its background closes. The background is its child "shade", which the theme's Popup has;
// any other control can call `backgroundTapped`.
class ModalPopup : public PresentableScreen {
 public:
  void Bind(Binder& b) override;
  void HandleBackPressed() override { BackgroundTapped(); }
  virtual void BackgroundTapped();
  // The name that the popup's opening is reported under: each popup gives its own, as a text, so that the reports call
  // it the same whatever the compiler makes of its type. The plain popup of a template reports nothing.
  virtual std::string AnalyticsName() const { return PLAIN_POPUP_NAME; }
  static constexpr char PLAIN_POPUP_NAME[] = "ModalPopup";
  // Fills the popup, each time it is shown.
  virtual void ReloadScreenData() {}
  // A popup covered by another screen shows no cross of its own beside that screen's; the cross that it hid comes
  // back with the focus.
  void OnGainedFocus() override;
  void OnLostFocus() override;

  // The advisor says this above the popup.
  void DefaultCharacterAlertDialog(const std::string& text);
  // An attached alert takes the background's taps, and is rejected when the popup closes.
  void SetAlertDialog(Weak<IAlertDialog> dialog);
  Weak<IAlertDialog> AlertDialog() const { return alertDialog; }

  // However it was closed.
  Event<> onClosed;
  // Only when it was closed by its background.
  Event<ModalPopup&> onDismiss;
  bool allowDismiss = true;

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Inject<IAlertDialogs> alertDialogs;
  Inject<IAnalyticsManager> screenAnalytics;
  bool dismissParent = false;
  Weak<ModalPopup> modalPopupParentPopup;
  Weak<IAlertDialog> alertDialog;
  Weak<SceneObject> hiddenCross;
};

// Sounds as its object is shown and hidden. An empty address is silence.
class ModalPopupSFX : public Component {
 public:
  void Bind(Binder& b) override;
  void PlayClip(std::string clip);

 protected:
  void OnEnabled() override { PlayClip(onOpenClip); }
  void OnDisabled() override { PlayClip(onCloseClip); }

 private:
  std::string onOpenClip = "ui/popup_open";
  std::string onCloseClip = "ui/popup_close";
};

}  // namespace velmora
