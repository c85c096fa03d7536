#pragma once

#include "screens/ui/dialogs/base_dialog.h"
#include "screens/ui/dialogs/i_battle_ability_dialogs.h"

namespace velmora {

class Ability;
class Character;
class CharacterAbilityInfo;
class CharacterBattleStatus;
class Container;
class PrefabFactory;
class StatusParamsContainer;

namespace engine {
class Canvas;
class ScrollView;
}  // namespace engine

// Explains one ability of a hero, or one status in battle, beside the advisor. The first time the player meets a
// status, it is marked as new.
class CharacterAbilityDialog : public BaseDialog {
 public:
  static constexpr char TEMPLATE[] = "ui/dialogs/character_ability_dialog";

  class Factory : public Tracked, public IInitializable {
   public:
    explicit Factory(Container& container) : container(&container) {}
    // The first one started is the one that the openers use.
    void Initialize() override;
    Weak<CharacterAbilityDialog> Create();

   private:
    Weak<Container> container;
    Inject<PrefabFactory> prefabs;
  };

  static Weak<Factory> AlertFactory();
  // Not yet filled nor shown.
  static Weak<CharacterAbilityDialog> CreateNewAlert();
  // Fills a new dialog and shows it, under `parent` when one is given.
  static Weak<CharacterAbilityDialog> LoadDialog(Ref<Character> character, Ref<Ability> ability,
                                                 Ref<CharacterBattleStatus> status, Weak<SceneObject> parent = {});
  static Weak<CharacterAbilityDialog> LoadDialogWithAbility(Ref<Character> character, Ref<Ability> ability);
  // Records a status that the local player has not seen before, and marks it as new.
  static Weak<CharacterAbilityDialog> LoadDialogWithStatus(Ref<Character> hero, Ref<CharacterBattleStatus> status,
                                                           Weak<SceneObject> parent = {});

  void Bind(Binder& b) override;
  void Init(Ref<Character> character, Ref<Ability> ability, Ref<CharacterBattleStatus> status);
  void UpdateCanvases(int32_t baseSortingIndex) override;
  bool OnBackCloseAttempt() override;
  void Dismiss() { DestroyAndNotify(); }
  // The back key where no stack hears it, as in a battle: the explanation of a parameter goes first, then the dialog.
  void BackPressed();
  void ShowInfo();
  bool IsNewStatusShown() const;

 private:
  Weak<Canvas> blockingPanel;
  Weak<Canvas> canvas;
  Weak<Text> description;
  Weak<Image> icon;
  Weak<ScrollView> scrollInfo;
  Weak<CharacterAbilityInfo> abilityInfo;
  Weak<StatusParamsContainer> statusParams;
  Weak<SceneObject> infoButton;
  Weak<SceneObject> newNotification;
  Ref<Character> character;
  Ref<Ability> ability;
  Ref<CharacterBattleStatus> status;
};

// Opens the explanations for the battle's hero card.
class CharacterAbilityDialogs : public IBattleAbilityDialogs {
 public:
  Weak<SceneObject> LoadDialogWithAbility(const Ref<Character>& hero, const Ref<Ability>& ability) override;
  Weak<SceneObject> LoadDialogWithStatus(const Ref<Character>& hero, const Ref<CharacterBattleStatus>& status) override;
  void BackPressed(SceneObject& dialog) override;
};

}  // namespace velmora
