#pragma once

#include <vector>

#include "core/ownership/ref.h"
#include "engine/view.h"

namespace velmora {

class Character;
class HeroStage;
class LoadCharacterAvatar;
enum class CardStates : int32_t;

// One hero's place: the figure on a stage of its rarity's colour, its bars, power and name. A tap opens its card.
class HeroHolder : public Component {
 public:
  struct Options {
    // The figure is seen only inside the place's mask, so that a large one does not spill over its neighbours.
    bool useMask = false;
    bool showStage = true;
    bool showPower = false;
    bool showName = false;
    bool showGhost = false;
    bool showStars = true;
    bool showXp = true;
    bool isClickable = true;
    bool shouldShowClassWithLevel = true;
  };

  void Bind(Binder& b) override;
  // No hero empties the place.
  void Init(Ref<Character> character, float characterScale, Options options, CardStates characterCardStateToOpen);
  const Ref<Character>& Shown() const { return character; }
  bool IsMasked() const { return mask->IsClipping(); }

 private:
  void SetupMaskInteractions(bool useMask);

  bool lookLeft = true;
  Weak<LoadCharacterAvatar> avatar;
  Weak<SceneObject> mask;
  Weak<HeroStage> heroStage;
  Weak<SceneObject> powerContainer;
  Weak<Text> powerText;
  Weak<Text> nameText;
  std::vector<Weak<SceneObject>> hideWhenNoHero;
  Ref<Character> character;
};

}  // namespace velmora
