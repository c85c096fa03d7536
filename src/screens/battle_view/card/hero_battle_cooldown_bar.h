#pragma once

#include <vector>

#include "engine/view.h"

namespace velmora {

class Character;

// A hero's cooldown in whole seconds, as pips; beyond one pip a second the pips turn to tens. At 0 a ready mark.
class HeroBattleCooldownBar : public Component {
 public:
  static constexpr float TICK_SECONDS = 0.2f;

  void Bind(Binder& b) override;

  void Init(Ref<Character> hero);
  // Animated, the pips tick down one second at a time.
  void Refresh(bool shouldAnimate);
  void SetValue(int32_t value);
  int32_t Value() const { return previousCooldown; }

 private:
  int32_t Remaining() const;
  Task<> CountDown();

  Ref<Character> character;
  Weak<SceneObject> readyImage;
  Weak<SceneObject> secondsContainer;
  SpriteRef oneSprite;
  SpriteRef tenEmptySprite;
  SpriteRef tenSprite;
  SpriteRef twentyEmptySprite;
  int32_t previousCooldown = 0;
};

}  // namespace velmora
