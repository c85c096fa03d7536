/*
 * Shows and dismisses the popups registered for one scene, and leaves the presenting itself to the
 * screen stack. The list is fetched on first use and holds weak references, so the queries filter
 * a copy for those that are alive and active.
 */
#include "screens/ui/stack/screens_manager.h"

namespace velmora {

void ScreensManager::ShowPopup(ObjectRef popup, bool shouldHide) {
  if (popup->IsActive()) return;
  // Dismissal comes before presenting; the other way round, a registered popup would be tapped
  // away as soon as it was shown.
  if (shouldHide) HidePopups();
  if (const auto screen = popup->Get<IPresentableScreen>()) screensStackManager->PresentScreen(*screen);
}

void ScreensManager::UnregisterPopup(ObjectRef popup) {
  const auto found = std::ranges::find(Popups(), &*popup, &Weak<SceneObject>::Get);
  if (found != Popups().end()) Popups().erase(found);
}

void ScreensManager::HidePopups() {
  // A copy, because a dismissal can run code that registers or unregisters popups.
  for (const auto& popup : std::vector(Popups())) {
    const auto modal = popup ? popup->Get<ModalPopup>() : nullptr;
    // The first tap may only dismiss the popup's alert.
    for (int tap = 0; tap < 2 && modal; ++tap) modal->BackgroundTapped();
  }
}

void ScreensManager::ModalDismissed(ModalPopup& popup) {
  if (!popup.Object().IsDestroyed()) dialogDismissed(popup.Object());
}

Weak<SceneObject> ScreensManager::GetShowedPopup() {
  const auto showing = GetShowedPopups();
  return showing.empty() ? nullptr : showing.front();
}

std::vector<Weak<SceneObject>> ScreensManager::GetShowedPopups() {
  auto showing = Popups();
  std::erase_if(showing, [](const auto& popup) { return !popup || !popup->IsActive(); });
  return showing;
}

std::vector<Weak<SceneObject>>& ScreensManager::Popups() {
  // The optional tells a list that was not asked for yet from an empty one, so an empty answer is
  // not asked for again.
  if (!popups) popups = ListPopups();
  return *popups;
}

}  // namespace velmora
