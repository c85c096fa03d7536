/*
 * Builds a dialog from a prefab and fills it with a title, an optional description and one cell
 * for each entry of the list. LoadDialog is the way in: it finds the project's services, creates
 * the object, fills it through Init and only then shows it. Each step that can fail logs an error
 * and returns an empty handle, so callers must test the result.
 */
#include "screens/ui/notifications/stats_dialog.h"

#include "core/di/container.h"
#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "engine/assets/assets.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "screens/ui/stack/prefab_factory.h"

namespace velmora {

void StatsCell::Bind(Binder& b) {
  Component::Bind(b);
  b("icon", icon);
  b("value", value);
  b("description", description);
}

void StatsCell::Init(SpriteRef iconSprite, const std::string& valueText, const std::string& descriptionText) {
  icon->SetSprite(std::move(iconSprite));
  value->SetText(valueText);
  description->SetText(descriptionText);
}

void StatsDialog::Bind(Binder& b) {
  BaseDialog::Bind(b);
  b("StatsCellPrefab", StatsCellPrefab);
  b("titleIcon", titleIcon);
  b("titleText", title);
  b("cellsContainer", cellsContainer);
}

Weak<StatsDialog> StatsDialog::LoadDialog(const std::string& titleText, SpriteRef icon, const std::string& description,
                                          const Info& info) {
  Container* project = ProjectServicesLocator::GetContainer();
  // Without a container the prefab is null too, so one branch handles both failures. Past that
  // branch `project` is known to be set and is used without a test.
  const TemplateRef prefab = project ? project->Resolve<engine::Assets>().LoadTemplate(STATS_DIALOG_PREFAB) : nullptr;
  if (!prefab) {
    VortisanLogger::LogError("Cannot instantiate - Prefab store is null");
    // Reporting is optional: with no container or no analytics service, the error is only logged.
    if (auto* analytics = project ? project->TryResolve<IAnalyticsManager>() : nullptr) {
      analytics->ReportGenericEvent("StatsDialogError", {{"reason", "null prefab"}},
                                    {.backend = true, .product = true, .attribution = false});
    }
    return {};
  }
  const Weak<SceneObject> made = project->Resolve<PrefabFactory>().Create(*project, prefab);
  if (!made) {
    VortisanLogger::LogError("Couldn't instantiate a stats dialog");
    return {};
  }
  const Weak<StatsDialog> dialog = made->GetInChildren<StatsDialog>();
  if (!dialog) {
    VortisanLogger::LogError("Stats dialog was null");
    return {};
  }
  dialog->Init(titleText, std::move(icon), description, info);
  dialog->Show();
  return dialog;
}

// Adds cells without removing earlier ones, so a second call on the same dialog would append its
// rows to the first ones.
void StatsDialog::Init(const std::string& titleText, SpriteRef icon, const std::string& description, const Info& info) {
  title->SetText(titleText);
  titleIcon->SetSprite(std::move(icon));
  const Weak<Text> text = DialogText();
  // With no description the text object is switched off, so no old or placeholder text shows.
  text->SetActive(!description.empty());
  if (!description.empty()) text->SetText(description);
  for (const auto& [cellIcon, cellValue, cellDescription] : info) {
    // A cell that cannot be made is left out, and the rest of the rows still appear.
    if (const auto cell = Instantiate<StatsCell>(StatsCellPrefab, cellsContainer)) {
      cell->Init(cellIcon, cellValue, cellDescription);
    }
  }
}

}  // namespace velmora
