#pragma once

#include <map>
#include <optional>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "engine/controls/scroll_view.h"
#include "game/progress/story/saga_progress_data.h"
#include "screens/ui/motion/i_pinchable_scroll_rect.h"

namespace velmora {

class IScreensStackManager;

// The scroll view of a large board: it pans, zooms by pinch or wheel between its limits, easing toward the zoom
// asked for, centres on a point, and hands out and takes back where it stands. Objects on the board that must stay
// readable when zoomed out keep part of their size.
class PinchableScrollRect : public engine::ScrollView, public IPinchableScrollRect {
 public:
  // The share of the way to the asked zoom covered per second.
  static constexpr float ZOOM_LERP_SPEED = 5;
  static constexpr float MOUSE_WHEEL_SENSITIVITY = 1;

  PinchableScrollRect();
  void Bind(engine::Binder& b) override;

  // Centres on the point within the part of the view that the scene's HUD leaves clear.
  void FocusOnChild(Vector3 childPosition) override;
  void FocusOnChild(Vector3 childPosition, Vector3 alsoInView) override;
  // Centres on the object where it stands after that many frames, once the layout has placed it.
  void FocusOnChild(Weak<engine::SceneObject> childTransform, int frameDelay);
  bool Enabled() const override { return IsEnabled(); }
  void SetEnabled(bool enabled) override { Component::SetEnabled(enabled); }
  CameraPosition Position() const override;
  void SetPosition(const CameraPosition& position) override;
  // The zoom being eased toward.
  float CurrentZoom() const { return currentZoom; }
  // The part of the view that the HUD leaves clear, in the world.
  engine::Rect ClearWorldRect() const;

  // Two fingers pinch whichever way they move, also on a board that scrolls one way only.
  bool WantsDrag(const engine::PointerEvent& event) const override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
  bool OnWheel(Vector2 position, float steps) override;

 protected:
  void OnStarted() override;
  void Update() override;
  // A pan step is dropped while two fingers zoom.
  void SetContentAnchoredPosition(Vector2 position) override;

 private:
  Task<> FocusLater(Weak<engine::SceneObject> child, int frameDelay);
  // The part of the view that the HUD leaves clear.
  engine::Rect ClearRect() const;
  void CentreInClearRect(Vector2 localPoint);
  // The zoom limit below, raised where the board would no longer cover the view: a window taller or wider than the
  // board was drawn for shows no night around it.
  float LowestZoom() const;
  void MaintainFixedObjectsScale();
  void PerformZoom();
  // The zoom scales around this point of the screen.
  void AnchorZoomAt(Vector2 screenPoint) { startPinchScreenPosition = screenPoint; }
  float PinchDistance() const;

  Inject<IScreensStackManager> screensStackManager;
  float defaultZoom = 0;  // the largest zoom when not above 0
  std::vector<Weak<engine::SceneObject>> fixedScaleObjects;
  float fixedObjectScaleFactorCap = 1.2f;
  float currentZoom = 1;
  bool isPinching = false;
  float startPinchDist = 0;
  float startPinchZoom = 1;
  Vector2 startPinchScreenPosition;
  bool blockPan = false;
  // The zoom's own movement of the content passes even while panning is blocked.
  bool isZooming = false;
  bool wasSpecificCameraPositionSet = false;
  // How much of the view the HUD covers at its top and at its foot.
  float focusTopInset = 0;
  float focusBottomInset = 0;
};

// Where the player left each episode's map, while the game runs.
class EpisodeCameraPositionManager {
 public:
  std::optional<CameraPosition> GetPositionForEpisode(const KeyAndEpisodeIndex& key) const;
  void SetPositionForEpisode(const KeyAndEpisodeIndex& key, const CameraPosition& position);

 private:
  std::vector<std::pair<KeyAndEpisodeIndex, CameraPosition>> cameraPositionPerEpisode;
};

}  // namespace velmora
