#pragma once

#include "engine/view.h"

namespace velmora {

namespace engine {
class SortingGroup;
}

// Goes straight to a point at a steady speed, and disappears on arriving.
class MoveToPosition : public Component {
 public:
  void Bind(Binder& b) override;

  Vector2 positionToGoTo;
  float moveSpeed = 0;

 private:
  void Update() override;
};

// Rocks to and fro about its centre: from 2 degrees to -2 in a tenth of a second, a pause, and back.
class TiltTransform : public Component {
 protected:
  void OnDisabled() override;

 private:
  void Update() override;

  float currMax = -2;
  float currMin = 2;
  float t = 0;
};

// Draws what stands lower in front of what stands higher. A static object is sorted once.
class SortObjectByY : public Component {
 public:
  void Bind(Binder& b) override;
  void UpdateSortingOrder();
  // -(y × 10), rounded up.
  static int32_t OrderFor(float worldY);

 protected:
  void OnStarted() override;

 private:
  void LateUpdate() override;

  Weak<SortingGroup> objectSorting;
  bool isStatic = false;
};

}  // namespace velmora
