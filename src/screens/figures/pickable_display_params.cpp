/*
 * Binds how each carried item is displayed and finds an item's entry by using its value as the
 * list index.
 */
#include "screens/figures/pickable_display_params.h"

namespace velmora {

void PickableDisplayParams::DisplayParams::Bind(Binder& b) {
  b("sprite", sprite);
  b("position", position);
  b("rotation", rotation);
  b("scale", scale);
  b("foundAnimationSprite", foundAnimationSprite);
}

const PickableDisplayParams::DisplayParams* PickableDisplayParams::ForValue(int32_t value) const {
  if (value < 0 || value >= static_cast<int32_t>(collectibleItemParams.size())) return nullptr;
  // Points into the vector, so it holds only while the list is unchanged. With three entries,
  // value 2 gives the last and 3 gives null.
  return &collectibleItemParams[static_cast<size_t>(value)];
}

void PickableDisplayParams::Bind(Binder& b) { b("collectibleItemParams", collectibleItemParams); }

}  // namespace velmora
