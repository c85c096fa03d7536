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

void KingdomReturnButton::OnEnabled() { button->onClick.Add(this, &KingdomReturnButton::Clicked); }

void KingdomReturnButton::OnDisabled() {
  if (button) button->onClick.Remove(this, &KingdomReturnButton::Clicked);
}

void KingdomReturnButton::Clicked() {
  button->SetInteractable(false);
  const auto active = scenes->ActiveScene();
  ErrorReportWrapper::Breadcrumb(BreadcrumbPrefix() + Object().Name() +
                                 ", active scene: " + (active ? active->Name() : std::string()));
  (void)gameSceneManager->LoadKingdomScene(KingdomInput(), LoadingCanvasMode::ShowAndHideAuto);
}

}  // namespace velmora
