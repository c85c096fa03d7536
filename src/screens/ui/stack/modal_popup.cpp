/*
 * Runs a popup's life on top of the base screen's: being enabled reports and fills it, being
 * disabled rejects its alert and raises `onClosed`, and the focus hooks hide and restore its
 * cross. A tap on the shade and the popup's own back handling both end in `BackgroundTapped`,
 * which gives an attached alert the first claim, then a parent popup, then the stack. A separate
 * small component plays sounds as its object is shown and hidden.
 */
#include "screens/ui/stack/modal_popup.h"

#include "engine/audio/audio.h"
#include "engine/input/pointer_handlers.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora {

namespace {

class PopupShade : public Component, public IPointerHandler, public ITouchSpots {
 public:
  void OnTap(const PointerEvent& /*event*/) override { popup->BackgroundTapped(); }

  // A tap beside the window closes a popup that may be dismissed, so the shade is somewhere a player can tap.
  std::vector<Rect> TouchSpots() const override {
    if (!popup || !popup->allowDismiss) return {};
    return {Object().ScreenRect()};
  }

  Weak<ModalPopup> popup;
};

}  // namespace

void ModalPopup::Bind(Binder& b) {
  PresentableScreen::Bind(b);
  b("allowDismiss", allowDismiss);
  b("dismissParent", dismissParent);
  b.Optional("modalPopupParentPopup", modalPopupParentPopup);
  b("backgroundTapped", &ModalPopup::BackgroundTapped);
}

void ModalPopup::OnCreated() {
  PresentableScreen::OnCreated();
  for (const auto& child : Object().Children()) {
    if (child->Name() == "shade") child->Add<PopupShade>()->popup = this;
  }
}

void ModalPopup::OnEnabled() {
  PresentableScreen::OnEnabled();
  if (std::string name = AnalyticsName(); screenAnalytics && name != PLAIN_POPUP_NAME) {
    screenAnalytics->ReportScreenOpen(name);
  }
  ReloadScreenData();
}

void ModalPopup::OnDisabled() {
  PresentableScreen::OnDisabled();
  // The field is emptied before the dialog is dismissed, so the callback from `SetAlertDialog`
  // finds no match and nothing that runs meanwhile sees a stale alert.
  if (const auto dialog = std::exchange(alertDialog, nullptr)) dialog->Dismiss(false);
  onClosed();
}

void ModalPopup::OnGainedFocus() {
  PresentableScreen::OnGainedFocus();
  if (const Weak<SceneObject> cross = std::exchange(hiddenCross, nullptr)) cross->SetActive(true);
}

void ModalPopup::OnLostFocus() {
  PresentableScreen::OnLostFocus();
  const Weak<SceneObject> cross = Object().Find("window/closeButton");
  // A cross that is already off is not remembered, so regaining the focus does not turn on one
  // that was hidden for another reason.
  if (!cross || !cross->IsActiveSelf()) return;
  cross->SetActive(false);
  hiddenCross = cross;
}

void ModalPopup::BackgroundTapped() {
  if (alertDialog) {
    if (alertDialog->IsBlockingPanelInteractable()) alertDialog->BackgroundTapped();
    // The tap is spent here even when the alert's panel is not interactable, so it never falls
    // through to the popup underneath.
    return;
  }
  if (!allowDismiss || !IsActive()) return;
  if (dismissParent && modalPopupParentPopup) {
    modalPopupParentPopup->BackgroundTapped();
  } else {
    stackManager->CloseScreen(*this);
  }
  // Asked again because a parent may keep itself open, through its own alert or its
  // `allowDismiss`; the event is raised only when this popup really went inactive.
  if (!IsActive()) onDismiss(*this);
}

void ModalPopup::DefaultCharacterAlertDialog(const std::string& text) {
  SetAlertDialog(alertDialogs->LoadDefaultDialog(IAlertDialogs::ADVISOR, text));
}

void ModalPopup::SetAlertDialog(Weak<IAlertDialog> dialog) {
  alertDialog = dialog;
  if (!dialog) return;
  dialog->onDismissed.Add(this, [this, dialog] {
    // The comparison keeps a late dismissal of an earlier alert from clearing one that was
    // attached since.
    if (alertDialog == dialog) alertDialog.Reset();
  });
}

void ModalPopupSFX::Bind(Binder& b) {
  b("onOpenClip", onOpenClip);
  b("onCloseClip", onCloseClip);
  b("PlayClip", &ModalPopupSFX::PlayClip);
}

void ModalPopupSFX::PlayClip(std::string clip) {
  if (!clip.empty()) GetAudio().PlayEffect(clip);
}

}  // namespace velmora
