/*
 * Makes a short coloured text from a template inside a given container and has it destroy itself
 * after SECONDS_SHOWN. The positioned and level-up variants both go through the basic
 * LoadQuickAlert, which instantiates, raises and fills the alert.
 */
#include "screens/ui/dialogs/quick_alert_dialog.h"

#include "engine/render/sorting.h"
#include "engine/scene/scene.h"

namespace velmora {

namespace {

constexpr Vector2 RAISED_BY = {0, 20};

}  // namespace

Weak<QuickAlertDialog> QuickAlertDialog::LoadQuickAlert(const std::string& value, Color color,
                                                        Weak<SceneObject> container) {
  // Without a container, or when the template yields no QuickAlertDialog, the result is empty, so
  // callers must check it before use.
  if (!container) return {};
  const auto made = container->GetScene().Instantiate(TEMPLATE, container);
  const auto alert = made ? made->Get<QuickAlertDialog>() : nullptr;
  if (!alert) return {};
  made->SetAnchoredPosition(RAISED_BY);
  alert->Load(value, color);
  return alert;
}

Weak<QuickAlertDialog> QuickAlertDialog::LoadQuickAlert(const std::string& value, Color color,
                                                        Weak<SceneObject> container, Vector2 worldPosition) {
  const auto alert = LoadQuickAlert(value, color, std::move(container));
  // Set after the basic overload has applied RAISED_BY, so the world position replaces that offset
  // instead of adding to it.
  if (alert) alert->Object().SetWorldPosition(worldPosition);
  return alert;
}

Weak<QuickAlertDialog> QuickAlertDialog::LoadQuickLevelUp(Weak<SceneObject> container, Color color) {
  return LoadQuickAlert("Level Up!", color, std::move(container));
}

void QuickAlertDialog::Bind(Binder& b) {
  b("text", text);
  b.Optional("canvas", canvas);
}

// Only the sorting layer changes; the canvas keeps its order within it.
void QuickAlertDialog::Load(const std::string& value, Color color) {
  text->SetText(value);
  text->SetColor(color);
  // Above whatever it is said over.
  if (canvas) canvas->SetSorting(SortingLayer::UITopFeedback, canvas->SortingOrder());
  Object().DestroyAfter(SECONDS_SHOWN);
}

}  // namespace velmora
