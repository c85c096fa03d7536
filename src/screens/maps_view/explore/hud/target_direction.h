#pragma once

#include "engine/geometry/rect.h"
#include "engine/view.h"

namespace velmora {

// What the arrow to an off-screen tile points at: the tile's middle and its bounds in the world.
class TargetDirection : public Component {
 public:
  void Bind(Binder& b) override {
    Component::Bind(b);
    b("arrowSprite", arrowSprite);
  }

  void Init(Vector2 tilePositon, Rect tileBounds) {
    tilePosition = tilePositon;
    bounds = tileBounds;
  }

  const Weak<SpriteRenderer>& ArrowSprite() const { return arrowSprite; }
  const Rect& TileBounds() const { return bounds; }
  Vector2 TilePositon() const { return tilePosition; }

 private:
  Weak<SpriteRenderer> arrowSprite;
  Rect bounds;
  Vector2 tilePosition;
};

}  // namespace velmora
