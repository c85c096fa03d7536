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
    // An item that has one is announced over the whole screen when it is found.
    SpriteRef foundAnimationSprite;

    void Bind(Binder& b);
  };

  // Null for a value that has none.
  const DisplayParams* ForValue(int32_t value) const;
  void Bind(Binder& b);

  std::vector<DisplayParams> collectibleItemParams;
};

}  // namespace velmora
