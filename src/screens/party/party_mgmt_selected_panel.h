#pragma once

#include <vector>

#include "engine/view.h"

namespace velmora {

namespace engine {
class Toggle;
}

class AllHeroesCell;
class Character;
class Player;

// The strip of the army screen that holds the heroes picked and not placed yet: one at a time, or several in the order
// they were picked while multiple selection is on. The screen takes them out one by one as it places them, and the
// panels ask it which heroes to mark as picked. Heroes are told apart by their serial ids.
class PartyMgmtSelectedPanel : public Component {
 public:
  static constexpr float EXPANDED_HEIGHT = 290;
  static constexpr float COLLAPSED_HEIGHT = 65;

  void Bind(Binder& b) override;
  void Init(Ref<Player> player);
  // Empties the strip without drawing it again.
  void Clear();
  // No check for a hero picked twice: the screen decides.
  void SelectCharacter(const Ref<Character>& character);
  // Takes the first hero picked out of the strip.
  Ref<Character> GetCharacter();
  void RemoveCharacter(const Ref<Character>& character);
  bool isCharacterSelected(const Character* character) const;
  void Refresh();
  void ToggleState();
  void MultiSelectValueChanged(bool isOn);

  bool isMultipleSelectionEnabled() const;
  bool hasSelectedCharacters() const { return !selectedCharacters.empty(); }
  int32_t selectedCharactersCount() const { return static_cast<int32_t>(selectedCharacters.size()); }
  const std::vector<Ref<Character>>& SelectedCharacters() const { return selectedCharacters; }

  // With the cell's hero and every hero picked.
  Event<const Ref<Character>&, const std::vector<Ref<Character>>&> onCellPressed;
  Event<> onCellRemovePressed;
  Event<bool> onMultiSelectChanged;
  Event<> onEmptyPanel;

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  void BindCell(AllHeroesCell& cell);
  void ApplyStateVisuals(bool expanded);

  Weak<SceneObject> cellsContainer;
  TemplateRef cellPrefab;
  Weak<engine::Toggle> multiSelectToggle;
  Weak<Text> titleText;
  Weak<Image> stateToggleImage;
  std::vector<SpriteRef> stateToggleSprites;
  Weak<SceneObject> layoutElement;

  std::vector<Ref<Character>> selectedCharacters;
  Ref<Player> player;
  std::vector<Weak<AllHeroesCell>> allHeroesCells;
};

}  // namespace velmora
