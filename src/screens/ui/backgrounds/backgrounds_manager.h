#pragma once

#include <map>
#include <vector>

#include "engine/view.h"
#include "game/data/enums/battle_scenery.h"

namespace velmora {

// The pieces of a prop set that its levels add one by one.
class PropManager : public Component {
 public:
  void Bind(Binder& b) override;
  // The first `level` pieces show.
  void SetupForLevel(int32_t level);

 private:
  std::vector<Weak<SceneObject>> propLevels;
};

VELMORA_ENUM(PropTypes, Empty = -1, Camp = 0, Mine = 1, Training = 2, Resting = 3);

// The backdrop of a scenery behind a battle, a stage, a summon or an event, with an optional set of props. Each is
// made the first time it is asked for and kept; switching only shows one and hides the others.
class BackgroundsManager : public Component {
 public:
  static constexpr int32_t UNSET_VALUE = -999;

  void Bind(Binder& b) override;
  void ShowBackground(BattleScenery scenery, PropTypes selectedProp = PropTypes::Empty, bool showBottom = true,
                      int32_t backgroundLevel = 0, bool grayScale = false);
  void ShowProps(PropTypes selectedProps, int32_t propLevel);
  void LoadBackgroundIfNeeded(int32_t backgroundID);
  // Whether an instance of the prop exists now.
  bool LoadPropIfNeeded(int32_t propID);
  void Unload();

  int32_t CurrentBackground() const { return currBG; }
  Weak<SceneObject> LoadedBackground(int32_t index) const;
  Weak<SceneObject> LoadedProp(int32_t index) const;

 private:
  std::vector<TemplateRef> backgrounds;
  BattleScenery scenery = BattleScenery::Woods;
  std::vector<TemplateRef> props;
  int32_t currPropLevel = UNSET_VALUE;
  std::map<int32_t, Weak<SceneObject>> loadedBackgrounds;
  std::map<int32_t, Weak<SceneObject>> loadedProps;
  int32_t currBG = UNSET_VALUE;
  int32_t currProp = UNSET_VALUE;
};

}  // namespace velmora
