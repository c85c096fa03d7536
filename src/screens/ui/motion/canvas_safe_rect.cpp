#include "screens/ui/motion/canvas_safe_rect.h"

#include "core/runtime/runtime.h"
#include "engine/engine.h"
#include "engine/render/sorting.h"
#include "engine/render/viewport.h"

namespace velmora {
namespace {

// Closer to an edge than this, in pixels, is at the edge: the difference is the rounding of the pixels to the screen.
constexpr float EDGE_PIXELS = 0.5f;

WindowArea ScreenSafeArea(const Viewport& viewport) { return SafeArea(viewport.PixelWidth(), viewport.PixelHeight()); }

// New anchors with the same offsets from them, so that a band whose anchors meet has no height rather than the one it
// had while it stretched.
void PlaceBetween(SceneObject& object, Vector2 min, Vector2 max) {
  const Vector2 offsets = object.SizeDelta();
  object.SetAnchors(min, max);
  if (object.SizeDelta() != offsets) object.SetSizeDelta(offsets);
}

}  // namespace

Rect SafeAnchors(const Viewport& viewport, const WindowArea& safeArea) {
  // The window may be wider or taller than the screen, with bars: what is safe is then measured on the screen alone.
  const Affine toPixels = viewport.ScreenToPixels();
  const Affine toScreen = toPixels.Inverse();
  const Vector2 bottomLeft = toScreen.Point({safeArea.x, safeArea.y + safeArea.height});
  const Vector2 topRight = toScreen.Point({safeArea.x + safeArea.width, safeArea.y});
  const Vector2 screen = viewport.Size();
  const auto share = [](float at, float length, float pixelsPerUnit) {
    const float fraction = std::clamp(at / length, 0.0f, 1.0f);
    const float edge = EDGE_PIXELS / (length * pixelsPerUnit);
    return fraction < edge ? 0 : fraction > 1 - edge ? 1 : fraction;
  };
  const float pixelsPerUnit = toPixels.xAxis.x;
  return {{share(bottomLeft.x, screen.x, pixelsPerUnit), share(bottomLeft.y, screen.y, pixelsPerUnit)},
          {share(topRight.x, screen.x, pixelsPerUnit), share(topRight.y, screen.y, pixelsPerUnit)}};
}

void CanvasSafeRect::Bind(Binder& b) {
  b.Optional("safeAreaTransform", safeAreaTransform);
  b.Optional("fadeTopTransform", fadeTopTransform);
  b.Optional("fadeBottomTransform", fadeBottomTransform);
}

void CanvasSafeRect::OnCreated() {
  canvas = Get<Canvas>();
  rectTransform = &Object();
  Shared& shared = Runtime::State<Shared>();
  if (!shared.screenChangeVarsInitialized) {
    shared.lastSafeArea = ScreenSafeArea(GetEngine().GetViewport());
    shared.screenChangeVarsInitialized = true;
  }
  ApplySafeArea();
}

void CanvasSafeRect::Update() {
  const WindowArea current = ScreenSafeArea(GetEngine().GetViewport());
  if (current == fitted) return;
  Runtime::State<Shared>().lastSafeArea = current;
  ApplySafeArea();
}

void CanvasSafeRect::ApplySafeArea() {
  const Viewport& viewport = GetEngine().GetViewport();
  fitted = ScreenSafeArea(viewport);
  if (!safeAreaTransform) return;
  const Rect anchors = SafeAnchors(viewport, fitted);
  PlaceBetween(*safeAreaTransform, anchors.min, anchors.max);
  if (fadeBottomTransform) PlaceBetween(*fadeBottomTransform, {0, 0}, {1, anchors.min.y});
  if (fadeTopTransform) PlaceBetween(*fadeTopTransform, {0, anchors.max.y}, {1, 1});
}

void SafeRectTransform::OnStarted() {
  const Viewport& viewport = GetEngine().GetViewport();
  const Rect anchors = SafeAnchors(viewport, SafeArea(viewport.PixelWidth(), viewport.PixelHeight()));
  PlaceBetween(Object(), anchors.min, anchors.max);
}

}  // namespace velmora
