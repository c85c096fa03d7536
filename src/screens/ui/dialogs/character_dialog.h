#pragma once

#include <vector>

#include "engine/view.h"

namespace velmora {

// A hero who stands in a scene with a speech bubble. A tap on the hero says one of its lines; the bubble goes after
// five seconds, or at a tap on it. It is not a stacked screen.
class CharacterDialog : public Component {
 public:
  static constexpr float SECONDS_SHOWN = 5;

  void Bind(Binder& b) override;
  // Nothing for an id of 0 or less, or for the hero already shown.
  void LoadCharacter(int32_t characterID, float scale);
  void LoadCharacterDialog(const std::string& characterText, int32_t characterID, bool animated, bool showBlockingPanel,
                           float scale);
  void AnimateSaySomething(const std::string& whatToSay);
  void CharacterTapped();
  void BubbleTapped();
  void HideBubble();

  Weak<SceneObject> Avatar() const { return avatar; }
  int32_t PresentedCharID() const { return presentedCharID; }
  bool IsBubbleShown() const;

  std::vector<std::string> thingsToSay;

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  void UpdateAvatarSorting();

  Weak<SceneObject> dialogContainer;
  Weak<SceneObject> avatarPlaceHolder;
  Weak<SceneObject> avatar;
  Weak<SceneObject> blockingPanel;
  Weak<Text> dialogText;
  Weak<Animator> animator;
  int32_t presentedCharID = 0;
  int32_t StarterCharacterID = 0;
  float currTimeToShow = 0;
  Weak<SceneObject> hasThingsToSay;
  bool keepBubbleStatic = false;
};

}  // namespace velmora
