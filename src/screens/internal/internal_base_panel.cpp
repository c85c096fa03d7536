/*
 * Keeps a panel active only while one of its listed scenes is among the scene manager's scenes,
 * and reports the outcome of a button's action as a short coloured alert over that button.
 */
#include "screens/internal/internal_base_panel.h"

#include <algorithm>

#include "engine/render/sorting.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"

namespace velmora {

void InternalBasePanel::Bind(Binder& b) {
  Component::Bind(b);
  b("sceneNames", sceneNames);
}

void InternalBasePanel::OnStarted() { ActivateIfNeeded(); }

// One matching name is enough; with an empty sceneNames nothing matches and the panel stays
// hidden.
bool InternalBasePanel::ShouldActivate() const {
  for (const Weak<engine::Scene>& scene : scenes->Scenes()) {
    if (scene && std::ranges::find(sceneNames, scene->Name()) != sceneNames.end()) return true;
  }
  return false;
}

void InternalBasePanel::ActivateIfNeeded() { Object().SetActive(ShouldActivate()); }

void InternalBasePanel::ShowSuccessfulAction(SceneObject& button) { ShowActionResult(button, "Done", SUCCESS_COLOR); }

void InternalBasePanel::ShowFailedAction(SceneObject& button) { ShowActionResult(button, "Failed", FAILURE_COLOR); }

void InternalBasePanel::ShowActionResult(SceneObject& button, const std::string& text, Color color) {
  // It rises over the button from the panel's own container, where no button cuts its words and no layout moves it.
  const Weak<SceneObject> container = Object().Parent() ? Object().Parent() : Weak<SceneObject>(&Object());
  const Weak<QuickAlertDialog> alert = QuickAlertDialog::LoadQuickAlert(text, color, container, button.WorldPosition());
  // In the panel's layer.
  if (alert) {
    // Without a canvas of its own the alert is drawn as part of the canvas above it, so it sorts
    // with the panel.
    if (const auto canvas = alert->Object().Get<Canvas>()) canvas->Remove();
  }
}

}  // namespace velmora
