/*
 * Puts a scenery's painting into a panel's container and sets the pivot of its overlay from a
 * named layout. PanelBackgroundsLoader decides whether a reload is due, then asks the
 * PanelBackgroundsData kept for its address to clear the container, instantiate the painting and
 * apply the layout through the painting's PanelBackground. Loaders that name the same address
 * share one data object. A missing painting, component or layout is logged rather than thrown.
 */
#include "screens/ui/backgrounds/panel_backgrounds.h"

#include <map>

#include "core/di/project_services_locator.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/runtime/runtime.h"
#include "core/text/format.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "screens/ui/sprites/sprite_widgets.h"

namespace velmora {

void PanelBackgroundConfigData::Bind(Binder& b) {
  b("name", name);
  b("layoutPivotY", layoutPivotY);
}

void PanelBackground::Bind(Binder& b) { b("overlay", overlay); }

void PanelBackground::SetConfig(const PanelBackgroundConfigData& configData) {
  // Only the height of the pivot comes from the layout: (0.3, 0.5) with a layoutPivotY of 0.8
  // becomes (0.3, 0.8).
  overlay->SetPivot({overlay->Pivot().x, configData.layoutPivotY});
}

PanelBackgroundsData& PanelBackgroundsData::Load(const std::string& address) {
  // A reference into the map, so the assignment below fills the entry itself. The entry is weak:
  // should the object be destroyed, the next call loads it again.
  auto& loaded = Runtime::State<std::map<std::string, Weak<PanelBackgroundsData>>>()[address];
  if (!loaded) {
    const auto holder =
        ProjectServicesLocator::Locate<SceneManager>().Persistent().Root().CreateChild("PanelBackgrounds");
    loaded = AddressableAssetLoader::LoadAsset(holder, address)->Get<PanelBackgroundsData>();
  }
  return *loaded;
}

void PanelBackgroundsData::Bind(Binder& b) {
  b("backgrounds", backgrounds);
  b("configs", configs);
}

Weak<SceneObject> PanelBackgroundsData::ShowBackground(BattleScenery scenery, const std::string& configName,
                                                       ObjectRef container) {
  // The lookup by name is built on the first call and then reused, so configs changed after that
  // are not picked up.
  if (configNameToData.empty()) {
    // A later one of the same name wins.
    for (const auto& config : configs) configNameToData[config.name] = config;
  }
  try {
    const TemplateRef& prefab = backgrounds.Get(scenery);
    // Checked before the container is cleared, so a scenery without a painting leaves the
    // container's children in place.
    if (!prefab) {
      VortisanLogger::LogError(Format("Missing background for scenery '{0}'", ToString(scenery)));
      return {};
    }
    container->DestroyChildren();
    const auto made = container->GetScene().Instantiate(prefab, Weak<SceneObject>(&*container));
    made->SetActive(true);
    const auto background = made->Get<PanelBackground>();
    if (!background) {
      VortisanLogger::LogError("Wrong background configured, no PanelBackground component");
    } else if (const auto config = configNameToData.find(configName); config != configNameToData.end()) {
      background->SetConfig(config->second);
    } else {
      VortisanLogger::LogError("Missing config data for config name '" + configName + "'");
    }
    // Also reached after a missing component or layout: the painting then stands with the pivot
    // from its own template.
    return made;
  } catch (const std::exception& failure) {
    ErrorReportWrapper::BreadcrumbException("Panel background", failure);
    VortisanLogger::LogError(std::string("Unexpected error while loading background: ") + failure.what());
    return {};
  }
}

void PanelBackgroundsLoader::Bind(Binder& b) {
  b("panelBackgroundsData", panelBackgroundsData);
  b("configName", configName);
}

void PanelBackgroundsLoader::ShowBackground(BattleScenery value, bool grayScale, bool forceRefresh) {
  // An empty handle counts as a reason to load, so a scenery that gave no painting is tried again
  // on the next call.
  if (forceRefresh || scenery != value || !loadedBackground) {
    scenery = value;
    loadedBackground = PanelBackgroundsData::Load(panelBackgroundsData).ShowBackground(value, configName, Object());
  }
  // Nothing gives the colours back but a reload.
  if (grayScale && loadedBackground) {
    for (const auto& image : Object().GetAllInChildren<Image>()) image->SetMaterial(Material::Greyscale);
  }
}

}  // namespace velmora
