#pragma once

#include "engine/view.h"
#include "game/heroes/character.h"

namespace velmora {

class SliderTimer;

// Under a hero on the training grounds: its level and the experience gathered towards the next one, the time until it
// is there, and then a button to take the level. A hero at its cap says so instead.
class XpSliderTimer : public Component {
 public:
  using TrainingState = Character::TrainingState;

  void Bind(Binder& b) override;
  // None hides the bar.
  void SetCharacter(Ref<Character> hero);

  Event<> onButtonPressed;

 protected:
  void Update() override;

 private:
  void EnterState(TrainingState state);
  void UpdateValues();
  void ButtonPressed() { onButtonPressed(); }

  Weak<SceneObject> readyStateContainer;
  Weak<SceneObject> inProgressContainer;
  Weak<Button> actionButton;
  // The button, heard while the training is ready to be collected.
  Subscriptions heardOfButton{*this, Subscriptions::Until::Destroyed};
  Weak<Text> title;
  Weak<SliderTimer> sliderTimer;
  SpriteRef inProgressBackground;
  SpriteRef maxBackground;

  Ref<Character> character;
  TrainingState currentTrainingState = TrainingState::None;
};

}  // namespace velmora
