#pragma once

#include "engine/view.h"

namespace velmora {

class Ability;
class Character;
class CharacterBattleStatus;

// What opens the explanation of an ability or a status over the battle; the card remembers what it opened until it
// is dismissed.
class IBattleAbilityDialogs {
 public:
  virtual ~IBattleAbilityDialogs() = default;
  // Empty when it could not be opened.
  virtual Weak<SceneObject> LoadDialogWithAbility(const Ref<Character>& hero, const Ref<Ability>& ability) = 0;
  virtual Weak<SceneObject> LoadDialogWithStatus(const Ref<Character>& hero,
                                                 const Ref<CharacterBattleStatus>& status) = 0;
  // The back key over one of them, where no stack hears it: the explanation of a parameter closes first, then the
  // dialog.
  virtual void BackPressed(SceneObject& dialog) = 0;
};

}  // namespace velmora
