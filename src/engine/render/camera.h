#pragma once

#include "engine/scene/component.h"

namespace velmora::engine {

// Looks at the world from its object's position. One camera at a time shows everything; see Viewport::MainCamera.
// With none, the view is centred on the origin at 100 reference units to a world unit.
class Camera : public Component {
 public:
  void Bind(Binder& b) override;

  // Half the world height that a screen of the reference size shows. A wider or taller screen shows more around it.
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float value);
  int Depth() const { return depth; }
  Color Background() const { return background; }
  void SetBackground(Color value) { background = value; }
  // One bit for each culling layer that is drawn.
  uint32_t CullingMask() const { return cullingMask; }

  Vector2 WorldToScreen(Vector2 world) const;
  Vector2 ScreenToWorld(Vector2 screen) const;
  Rect VisibleRect() const;
  Vector2 Eye() const { return Object().WorldPosition() + shakeOffset; }

  // `magnitude` is in reference units on the screen and `roughness` in swings a second; the times are in seconds.
  void Shake(float magnitude, float roughness, float fadeIn, float fadeOut);

 protected:
  void OnInjected() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct Tremor {
    float magnitude;
    float roughness;
    float fadeIn;
    float fadeOut;
    float age = 0;
  };

  void LateUpdate() override;

  float orthographicSize = 6.67f;
  int32_t depth = 0;
  Color background{0, 0, 0, 1};
  uint32_t cullingMask = ~0u;
  std::vector<Tremor> tremors;
  Vector2 shakeOffset{0, 0};
};

}  // namespace velmora::engine
