#pragma once

#include <vector>

#include "engine/geometry/rect.h"
#include "engine/view.h"

namespace velmora {

// One layer of an endless scrolling backdrop: its children move by its step, and one that leaves the layer's
// bounds comes back in at the other side.
class ParallaxLayer : public Component {
 public:
  void Bind(Binder& b) override;
  void ParallaxMove(float distance);
  // Measures the layer around its children, as they stand now.
  void RefreshLayerBounds();
  void Reposition(ObjectRef movingObject);
  const Rect& LayerRect() const { return layerRect; }

 private:
  Vector2 layerMoveStep{1, 0};
  std::vector<Weak<SceneObject>> parallexObjects;
  Rect layerRect;
};

// Moves all its layers against the speed that its owner sets, each at its own step.
class ParallaxContainer : public Component {
 public:
  void RefreshBounds();

  float playerMoveSpeed = 0;

 protected:
  void OnCreated() override;

 private:
  void Update() override;

  std::vector<Weak<ParallaxLayer>> layers;
};

}  // namespace velmora
