#pragma once

#include "screens/ui/stack/presentable_screen.h"

namespace velmora {

class Character;
class IProjectContextSignalBus;
class LoadCharacterAvatar;

// The whole screen that an altar's upgrade plays: the hero stands in the altar's colours, takes the altar's power,
// and the screen closes itself when its clip ends.
class SacrificeAnimation : public PresentableScreen {
 public:
  void Bind(Binder& b) override;
  void ShowSacrificeAnimation(Ref<Character> hero, Color mainBackgroundColor, Color animatedBackgroundColor);
  // Called by the clip at its sacrifice moment and at its end.
  void AnimateTargetCharacter();
  void AnimationEnded();

 private:
  Weak<LoadCharacterAvatar> avatarContainer;
  Weak<Image> backgroundMainImage;
  Weak<Image> backgroundAnimatedImage;
  Weak<Animator> animator;
  Weak<SceneObject> characterObject;
  Inject<IProjectContextSignalBus> projectSignalBus;
};

}  // namespace velmora
