#pragma once

#include <functional>
#include <vector>

#include "engine/view.h"
#include "screens/ui/dialogs/i_battle_ability_dialogs.h"

namespace velmora {

class Ability;
class Character;
class CharacterBattleStatus;
class HeroBattleCooldownBar;
class ICharacterCardUIController;
class SingleHeroQueueVisuals;

// One row of the card: an ability with its value and cooldown, or a status with its turns or its short name.
class BattleSummarizedAbility : public Component {
 public:
  using Clicked = std::function<void(Ref<Ability>, Ref<CharacterBattleStatus>)>;

  void Bind(Binder& b) override;

  void LoadAbility(Ref<Ability> value);
  void LoadStatus(Ref<CharacterBattleStatus> value);
  void Refresh();
  void OnClicked();

  Clicked onClicked;
  const Ref<Ability>& GetAbility() const { return ability; }

 private:
  Weak<Text> valueText;
  Weak<Text> descriptionText;
  Weak<Image> iconImage;
  Weak<HeroBattleCooldownBar> cooldownBar;
  SpriteRef abilityBack;
  SpriteRef statusGoodBack;
  SpriteRef statusBadBack;
  Weak<Image> background;
  Ref<Ability> ability;
  Ref<CharacterBattleStatus> status;
};

// The panel under the board about the hero picked: its cell, then a row for each status and each ability.
class BattleCharacterCard : public Component {
 public:
  void Bind(Binder& b) override;

  void LoadCharacter(Ref<Character> hero, bool isLocal, ICharacterCardUIController* controller);
  void HideCharacter();
  // The full hero card of that hero alone, read-only.
  void ShowCharacterCard(const Ref<Character>& toShow);
  Weak<BattleSummarizedAbility> GetCell(size_t index);
  void OnCellClicked(const Ref<Ability>& ability, const Ref<CharacterBattleStatus>& status);

  const Ref<Character>& GetCharacter() const { return character; }
  const std::vector<Weak<BattleSummarizedAbility>>& Cells() const { return cellsList; }
  const Weak<SceneObject>& Dialog() const { return dialog; }
  void SetDialog(Weak<SceneObject> opened) { dialog = std::move(opened); }

 protected:
  void OnCreated() override;

 private:
  void Listen(BattleSummarizedAbility& cell);

  Ref<Character> character;
  Weak<SingleHeroQueueVisuals> heroVisuals;
  TemplateRef abilityPrefab;
  Weak<SceneObject> abilitiesContainer;
  std::vector<Weak<BattleSummarizedAbility>> cellsList;
  ICharacterCardUIController* characterCardUIController = nullptr;
  Weak<SceneObject> dialog;
};

}  // namespace velmora
