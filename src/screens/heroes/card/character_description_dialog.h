#pragma once

#include <vector>

#include "screens/ui/stack/presentable_screen.h"

namespace velmora {

class Character;
class CharacterCardClass;
class RarityLabel;
enum class CharacterClassEffectTypes : int32_t;

// Who a hero is: its kind's name and faction, its class and story, its rarity, and the classes it is strong and weak
// against.
class CharacterDescriptionDialog : public PresentableScreen {
 public:
  void Bind(Binder& b) override;
  // Fills the dialog and shows it.
  void InitWithCharacter(const Character& character);

 private:
  void FillSide(int32_t classId, CharacterClassEffectTypes type, const std::vector<Weak<CharacterCardClass>>& slots,
                const Weak<SceneObject>& none);

  Weak<Text> title;
  Weak<Image> factionIcon;
  Weak<Text> descriptionText;
  Weak<RarityLabel> rarityLabel;
  Weak<CharacterCardClass> ownClass;
  std::vector<Weak<CharacterCardClass>> strongClasses;
  Weak<SceneObject> strongNone;
  std::vector<Weak<CharacterCardClass>> weakClasses;
  Weak<SceneObject> weakNone;
};

}  // namespace velmora
