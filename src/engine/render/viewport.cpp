/*
 * Keeps the screen's size and scale in step with the window and builds the transforms from world
 * to screen to pixels. SetPixelSize derives the state that the transforms read; they are computed
 * anew at each call, so a camera's movement needs no notice.
 */
#include "engine/render/viewport.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_graphics.h"

namespace velmora::engine {
namespace {

constexpr Vector2 LARGEST_SCREEN{1000, 1700};

}  // namespace

void Viewport::SetPixelSize(int width, int height) {
  // Refusing empty sizes keeps pixelsPerUnit above zero.
  if (width <= 0 || height <= 0 || (width == pixelWidth && height == pixelHeight)) return;
  pixelWidth = width;
  pixelHeight = height;
  const Vector2 pixels{static_cast<float>(width), static_cast<float>(height)};
  pixelsPerUnit = std::min(pixels.x / REFERENCE_SIZE.x, pixels.y / REFERENCE_SIZE.y);
  // A window of 2000 by 1334 has a scale of 1 and a screen of 1000 by 1334; ScreenToPixels then
  // leaves bars of 500 at each side.
  size = {std::min(pixels.x / pixelsPerUnit, LARGEST_SCREEN.x), std::min(pixels.y / pixelsPerUnit, LARGEST_SCREEN.y)};
  onResized();
}

Camera* Viewport::MainCamera() const {
  Camera* main = nullptr;
  for (const auto& camera : cameras) {
    if (camera && (!main || camera->Depth() >= main->Depth())) main = camera.Get();
  }
  return main;
}

void Viewport::AddCamera(Camera& camera) { cameras.emplace_back(&camera); }

void Viewport::RemoveCamera(Camera& camera) { std::erase(cameras, &camera); }

Affine Viewport::WorldToScreen() const {
  const Camera* camera = MainCamera();
  if (!camera) return Affine::From(size * 0.5f, 0, {PIXELS_PER_UNIT, PIXELS_PER_UNIT});
  return WorldToScreen(*camera);
}

Affine Viewport::WorldToScreen(const Camera& camera) const {
  // Uses the reference height, not the screen's, so a taller screen shows more of the world at the
  // same scale.
  const float zoom = REFERENCE_SIZE.y / 2 / camera.OrthographicSize();
  const float turn = camera.Object().Rotation() + camera.Object().pose.rotation;
  return Affine::From(size * 0.5f, -turn, {zoom, zoom}) * Affine::From(camera.Eye() * -1.0f, 0, {1, 1});
}

Affine Viewport::ScreenToPixels() const {
  const float left = std::round((static_cast<float>(pixelWidth) - size.x * pixelsPerUnit) / 2);
  const float bottom = std::round((static_cast<float>(pixelHeight) + size.y * pixelsPerUnit) / 2);
  return Affine::From({left, bottom}, 0, {pixelsPerUnit, -pixelsPerUnit});
}

}  // namespace velmora::engine
