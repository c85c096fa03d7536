/*
 * A tap and a back press on an empty screen stack both end in Clicked, which asks for the kingdom
 * scene with the input that the subclass supplies. The button is registered with the stack as a
 * way back from when it is enabled until it is disabled.
 */
#include "screens/ui/buttons/kingdom_buttons.h"

#include "core/log/error_report_wrapper.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/session/scenes/i_game_scene_manager.h"

namespace velmora {

void KingdomReturnButton::Bind(Binder& b) { b.Optional("button", button); }

void BackButton::Bind(Binder& b) {
  KingdomReturnButton::Bind(b);
  b("kingdomScreenToShow", kingdomScreenToShow);
}

void KingdomReturnButton::OnCreated() {
  Component::OnCreated();
  if (!button) button = Get<Button>();
}

void KingdomReturnButton::OnEnabled() {
  UntilDisabled().Add(button->onClick, &KingdomReturnButton::Clicked);
  if (const auto screens = stack.TryGet()) screens->RegisterWayBack(*this);
}

void KingdomReturnButton::OnDisabled() {
  if (const auto screens = stack.TryGet()) screens->UnregisterWayBack(*this);
}

bool KingdomReturnButton::HandleBackOnEmptyStack() {
  // False leaves the back press unspent, as happens once a first tap has turned the button off.
  if (!button || !button->IsInteractable()) return false;
  Clicked();
  return true;
}

void KingdomReturnButton::Clicked() {
  // Goes off before the load is requested, so that a second tap or back press can't request it
  // again.
  button->SetInteractable(false);
  const auto active = scenes->ActiveScene();
  ErrorReportWrapper::Breadcrumb(BreadcrumbPrefix() + Object().Name() +
                                 ", active scene: " + (active ? active->Name() : std::string()));
  (void)gameSceneManager->LoadKingdomScene(KingdomInput(), LoadingCanvasMode::ShowAndHideAuto);
}

}  // namespace velmora
