#pragma once

#include <limits>
#include <vector>

#include "engine/geometry/rect.h"
#include "engine/view.h"

namespace velmora {

namespace engine {
class ScrollView;
}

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

// One object that a scroll view drags along at its own rate, within limits.
struct ParallaxObject {
  void Bind(Binder& b);

  Weak<SceneObject> rectTransform;
  Vector2 parallaxFactor;
  Vector2 lowerLimit{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  Vector2 upperLimit{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  Vector2 initialPosition;
  bool isInitialPositionSet = false;
};

// Moves each of its objects from where it first stood by the scrolled content's position times its factor, so that
// scenery behind a scrolling map seems farther away.
class ParallaxScrollRect : public Component {
 public:
  void Bind(Binder& b) override;

 private:
  void Update() override;

  Weak<ScrollView> scrollRect;
  std::vector<ParallaxObject> parallaxObjects;
};

}  // namespace velmora
