#pragma once

#include "engine/view.h"
#include "platform/device/safe_area.h"

namespace velmora {

namespace engine {
class Viewport;
}

// Fits a screen's UI into the part of the device's screen that no notch, rounded corner or home bar covers, and lays
// the bands above and below it, when it has them, over the rest. On a desktop window, which is safe all over, the UI
// fills the canvas and the bands have no height.
class CanvasSafeRect : public Component {
 public:
  void Bind(Binder& b) override;

 private:
  // What every one of them has seen.
  struct Shared {
    bool screenChangeVarsInitialized = false;
    WindowArea lastSafeArea;
  };

  void OnCreated() override;
  void Update() override;
  void ApplySafeArea();

  Weak<Canvas> canvas;
  Weak<SceneObject> rectTransform;
  // A child of the canvas.
  Weak<SceneObject> safeAreaTransform;
  Weak<SceneObject> fadeTopTransform;
  Weak<SceneObject> fadeBottomTransform;
  // Each one fits itself again when the safe area moves, not only the first to see it move.
  WindowArea fitted;
};

// Fits its own rectangle into the device's safe area once, as it starts.
class SafeRectTransform : public Component {
 private:
  void OnStarted() override;
};

// The safe area of the screen, as anchors of the whole screen: (0, 0) to (1, 1) where all of it is safe.
Rect SafeAnchors(const engine::Viewport& viewport, const WindowArea& safeArea);

}  // namespace velmora
