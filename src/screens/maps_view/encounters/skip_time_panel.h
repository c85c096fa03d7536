#pragma once

#include "engine/view.h"

namespace velmora {

class Character;
class LoadCharacterAvatar;

// Over a busy hero's avatar: the time left on the hero's activity, and the offer to skip it, for diamonds or, near
// the end, for free. Whoever shows it listens to the skip and refreshes it.
class SkipTimePanel : public Component {
 public:
  void Bind(Binder& b) override;

  void Refresh(bool isTutorialMode, int32_t freeSeconds);
  Ref<Character> GetCharacter() const;
  void SkipPressed();

  Event<Ref<Character>> onSkipPressed;
  bool showSkipButtons = true;

 protected:
  void FixedUpdate() override;
  void OnDisabled() override;

 private:
  Weak<SceneObject> busyAnimation;
  Weak<Text> timeLeftText;
  Weak<SceneObject> timeLeftIcon;
  Weak<SceneObject> skipDiamondsButton;
  Weak<SceneObject> skipFreeButton;
  Weak<SceneObject> readyText;
  Weak<LoadCharacterAvatar> avatar;
  Weak<SceneObject> backgroundBG;
  bool tutorialMode = false;
  int32_t freeTime = 0;
};

}  // namespace velmora
