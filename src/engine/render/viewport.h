#pragma once

#include <vector>

#include "core/ownership/event.h"
#include "core/ownership/weak.h"
#include "engine/geometry/affine.h"

namespace velmora::engine {

class Camera;

inline constexpr Vector2 REFERENCE_SIZE{750, 1334};

// Maps the world to the screen, and the screen to the window's pixels.
// The screen is in reference units from its bottom left corner. It is never smaller than the reference size: a window
// of another shape makes it wider or taller up to a limit, and beyond that gets bars.
class Viewport {
 public:
  Vector2 Size() const { return size; }
  Rect ScreenRect() const { return {{0, 0}, size}; }

  int PixelWidth() const { return pixelWidth; }
  int PixelHeight() const { return pixelHeight; }
  float PixelsPerUnit() const { return pixelsPerUnit; }
  void SetPixelSize(int width, int height);
  Event<> onResized;

  // The enabled camera of greatest depth; among equals, the one enabled last. May be null.
  Camera* MainCamera() const;
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);

  Affine WorldToScreen() const;
  // As `camera` would show the world were it the main camera, whether it is among the viewport's or not.
  Affine WorldToScreen(const Camera& camera) const;
  Affine CanvasToScreen() const { return Affine::From(size * 0.5f, 0, {1, 1}); }
  // Pixels count from the window's top left corner.
  Affine ScreenToPixels() const;
  Vector2 ToScreen(Vector2 world) const { return WorldToScreen().Point(world); }
  Vector2 ToWorld(Vector2 screen) const { return WorldToScreen().Inverse().Point(screen); }

 private:
  int pixelWidth = static_cast<int>(REFERENCE_SIZE.x);
  int pixelHeight = static_cast<int>(REFERENCE_SIZE.y);
  float pixelsPerUnit = 1;
  Vector2 size = REFERENCE_SIZE;
  std::vector<Weak<Camera>> cameras;
};

}  // namespace velmora::engine
