#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/view.h"
#include "screens/ui/backgrounds/per_battle_scenery_data.h"

namespace velmora {

// How a kind of panel lays the overlay over its painting.
struct PanelBackgroundConfigData {
  std::string name;
  float layoutPivotY = 0.5f;

  void Bind(Binder& b);
};

// On every painting behind a panel: the rectangle laid over it.
class PanelBackground : public Component {
 public:
  void Bind(Binder& b) override;
  void SetConfig(const PanelBackgroundConfigData& configData);
  Weak<SceneObject> Overlay() const { return overlay; }

 private:
  Weak<SceneObject> overlay;
};

// The paintings behind panels, one for each scenery, and the layouts of the panels that show them.
class PanelBackgroundsData : public Component {
 public:
  static constexpr char DEFAULT_ADDRESS[] = "ui/backgrounds/panel_backgrounds";

  // Loaded on first use, and kept for the whole game.
  static PanelBackgroundsData& Load(const std::string& address);

  void Bind(Binder& b) override;
  // The only child of `container`, or none when the scenery has no painting or it cannot be made.
  Weak<SceneObject> ShowBackground(BattleScenery scenery, const std::string& configName, ObjectRef container);

 private:
  PerBattleSceneryData<TemplateRef> backgrounds;
  std::vector<PanelBackgroundConfigData> configs;
  std::map<std::string, PanelBackgroundConfigData> configNameToData;
};

// Puts the painting of a scenery behind its panel, in the panel's layout, greyed when asked.
class PanelBackgroundsLoader : public Component {
 public:
  void Bind(Binder& b) override;
  void ShowBackground(BattleScenery value, bool grayScale = false, bool forceRefresh = false);
  Weak<SceneObject> LoadedBackground() const { return loadedBackground; }
  std::optional<BattleScenery> Scenery() const { return scenery; }

 private:
  std::string panelBackgroundsData = PanelBackgroundsData::DEFAULT_ADDRESS;
  std::string configName = "Default";
  std::optional<BattleScenery> scenery;
  Weak<SceneObject> loadedBackground;
};

}  // namespace velmora
