#pragma once

#include "engine/view.h"

namespace velmora {

// Moves and scales its object together from one pose to another, as the close-up's zoom does.
class ScaleLocationAnimation : public Component {
 public:
  // The fraction grows by speed times the frame time, so a speed of 8 takes an eighth of a second.
  Task<> ScaleAnimation(Vector2 startPosition, Vector2 endPosition, Vector2 startScale, Vector2 endScale, float speed);

 private:
  Task<> Animate(Vector2 startPosition, Vector2 endPosition, Vector2 startScale, Vector2 endScale, float speed);
};

}  // namespace velmora
