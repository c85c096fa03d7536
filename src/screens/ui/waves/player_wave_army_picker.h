#pragma once

#include <vector>

#include "engine/controls/toggle.h"
#include "engine/view.h"

namespace velmora {

// One army of a side in a row of armies: a shield, crossed out once the army is beaten.
class PlayerWaveArmyPickerItem : public Component {
 public:
  void Bind(Binder& b) override;

  bool Defeated() const;
  void SetDefeated(bool value);
  // Crosses the army out with the animation.
  void SetDefeatedAnimated();
  const Weak<Toggle>& GetToggle() const { return toggle; }

 private:
  Weak<Toggle> toggle;
  Weak<SceneObject> toggleImage;
  Weak<SceneObject> defeatedImage;
  Weak<Animator> defeatAnimation;
};

// The armies of one side, the beaten ones crossed out; where the caller allows it, one that is still standing can be
// picked.
class PlayerWaveArmyPicker : public Component {
 public:
  static constexpr float DEFEAT_ANIMATION_DELAY = 0.25f;

  void Bind(Binder& b) override;

  // With `selected` below 0 nothing is picked.
  void Load(int totalArmies, int selected, int defeatedArmies);
  // With no pick; the newest beaten army is crossed out before the player's eyes when `animateLatest`.
  void LoadWithoutSelection(int totalArmies, int defeatedArmies, bool animateLatest);
  const std::vector<Weak<PlayerWaveArmyPickerItem>>& Items() const { return loadedArmyItems; }

  // The picker and the index of the army whose toggle was turned on.
  Event<PlayerWaveArmyPicker&, int> onArmyPressed;

 private:
  void ArmyPressed(bool isOn);

  TemplateRef pickerItem;
  Weak<ToggleGroup> toggleGroup;
  std::vector<Weak<PlayerWaveArmyPickerItem>> loadedArmyItems;
};

}  // namespace velmora
