#pragma once

#include "engine/geometry/rect.h"
#include "engine/view.h"

namespace velmora {

namespace engine {
class Camera;
}

// The explore map's camera. It follows its target, and the player can drag it away and zoom with a pinch or the wheel;
// it never shows much beyond the map. It takes up the target again when the target next moves.
class OverworldCamera : public Component {
 public:
  void Bind(Binder& b) override;

  void SetTarget(Weak<SceneObject> value);
  void SetBounds(const Rect& value);
  // Looks at the target at once.
  void SnapToTarget();
  void SetZoom(float orthographicSize);
  float Zoom() const;
  bool IsFollowing() const { return isFollowing; }
  void Follow() { isFollowing = true; }

 protected:
  void OnStarted() override;
  void LateUpdate() override;

 private:
  Vector2 Clamped(Vector2 eye) const;
  void Drag();

  Weak<engine::Camera> camera;
  Weak<SceneObject> target;
  float minZoom = 3.0f;
  float maxZoom = 9.0f;
  // How quickly the camera closes on its target, as a share of the distance each second.
  float followSharpness = 6.0f;
  float wheelStep = 0.12f;
  Rect bounds;
  bool hasBounds = false;
  bool isFollowing = true;
  bool isDragging = false;
  Vector2 lastPointer;
  Vector2 lastTarget;
};

}  // namespace velmora
