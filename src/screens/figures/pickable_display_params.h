#pragma once

#include "engine/view.h"

namespace velmora {

// How the things that a party can pick up are carried, by the item's value.
struct PickableDisplayParams {
  struct DisplayParams {
    SpriteRef sprite;
    Vector2 position;
    float rotation = 0;
    Vector2 scale{1, 1};
    SpriteRef foundAnimationSprite;
  };

  std::vector<DisplayParams> collectibleItemParams;
};

}  // namespace velmora
