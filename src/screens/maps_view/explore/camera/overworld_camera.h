#pragma once

#include <array>
#include <optional>

#include "core/di/inject.h"
#include "engine/geometry/rect.h"
#include "engine/view.h"

namespace velmora {

namespace engine {
class Camera;
}

class ExploreScreens;
class OverworldParty;

// The explore map's camera. Between gestures it follows the party; the player drags it with a finger and zooms it
// with a pinch or the wheel, and it then stays where it was left until the party next sets out or the centre button
// is pressed. The map's edge may come a margin past the screen's edge and no further; zoomed out, the player sees the
// whole map at most. While following, it can zoom itself back in, and it brings a tile that it was asked to keep in
// sight out from under the HUD's panel at the top, as far as it can with the party in sight too. While one of the
// scene's popups is up the fingers and the wheel leave the map alone, as its taps do.
class OverworldCamera : public Component {
 public:
  // World units. A drag the width of the screen moves the view PAN_SPEED.
  static constexpr float PAN_SPEED = 9.0f;
  // Half-heights per pixel of a pinch, per wheel step, and per second of zooming back in.
  static constexpr float ZOOM_SPEED_TOUCH = 0.04f;
  static constexpr float ZOOM_SPEED_MOUSE = 0.3f;
  static constexpr float ZOOM_SPEED_ANIMATE = 12.0f;
  // How fast the view glides to the party.
  static constexpr float PAN_SPEED_ANIMATE = 18.0f;
  // How far beyond the map's edge the screen may show.
  static constexpr float MARGIN_X = 4.5f;
  static constexpr float MARGIN_Y = 4.2f;
  // The share of the view's half-height kept between the party's point and the bottom bar when a tile is kept in sight.
  static constexpr float PARTY_ROOM = 0.15f;
  // And the share kept between the box and the HUD.
  static constexpr float BOX_ROOM = 0.08f;
  // The largest zoom leaves this much around half the map's height.
  static constexpr float ZOOM_OUT_BASE = 7.0f;
  // Player settings, on by default.
  static constexpr char AUTO_ZOOM_KEY[] = "autoZoomOverworld";
  static constexpr char FOLLOW_KEY[] = "followCameraOverworld";

  void Bind(Binder& b) override;

  void SetParty(Weak<OverworldParty> value);
  // The world box of all the map's tiles; a new map gives the camera new limits.
  void SetBounds(const Rect& value);
  // The frame loop's update: gestures, then following the party.
  void UpdateCameraTracking();
  void CenterScreenOnParty(bool shouldAnimate);
  // The centre button: it brings the view to the party even while following is off.
  void CenterScreenOnPartyFromButton();
  void PartyStartedMoving() { didUserScrolled = false; }
  void UpdateBounds(bool updateZoomBounds);
  void SetCameraZoom(float zoom);
  void ZoomCamera(float zoomChange);
  void PanCamera(Vector2 newPanPosition);
  float Zoom() const;
  // Kept for old callers: the closest zoom the player may choose.
  void SetZoom(float zoom) { SetCameraZoom(zoom); }
  float MinZoom() const { return ZoomBounds[0]; }
  float MaxZoom() const { return ZoomBounds[1]; }
  // The allowed centres of the view.
  Rect Limits() const;
  bool IsFollowing() const { return !didUserScrolled; }
  bool IsPartyInScreen() const { return isPartyInScreen; }
  // Looks at the party at once.
  void SnapToTarget() { CenterScreenOnParty(false); }
  void SetCameraOffset(std::optional<Vector2> value) { cameraOffset = value; }
  // While following, the view moves up off the party as little as it must to show this box clear of the panel at the
  // top, and only while the party stays clear of the bar at the foot. Empty: the party alone.
  void KeepInSight(std::optional<Rect> box) { inSight = box; }
  // Where the view looks while it follows the party.
  Vector2 FollowPoint() const;
  // While an encounter is shown the view holds still.
  void SetPaused(bool value) { isPaused = value; }

  // Told whether the party is in the view, each time that changes.
  using PartyInScreenDelegate = Event<bool>;
  PartyInScreenDelegate onPartyInScreenChangedEvent;
  // The zoom that the player chose last, kept for the next map while auto-zoom is off.
  static float wantedZoom;

 protected:
  void OnEnabled() override;
  void OnStarted() override;
  void LateUpdate() override;

 private:
  // A popup of the scene stands over the map.
  bool AreGesturesHeld() const;
  void HandleTouches();
  void HandleMouse();
  Vector2 Clamped(Vector2 eye) const;
  Vector2 PartyPoint() const;

  Weak<engine::Camera> camera;
  Weak<OverworldParty> party;
  // The HUD's panel over the map and its bar under it, whose parts of the screen show none of the map.
  Weak<SceneObject> topHud;
  Weak<SceneObject> bottomHud;
  std::optional<Rect> inSight;
  Inject<ExploreScreens> exploreScreens;
  // The allowed half-heights of the view, the largest made anew for each map; and the allowed centres, once a map has
  // given them, each as its least and its greatest.
  std::array<float, 2> ZoomBounds{7.0f, 9.15f};
  std::optional<std::array<float, 2>> BoundsX;
  std::optional<std::array<float, 2>> BoundsY;
  Rect mapBounds;
  bool hasMapBounds = false;
  bool isNewMap = true;
  Vector2 lastPanPosition;
  bool isPanning = false;
  bool wasZoomingLastFrame = false;
  std::array<Vector2, 2> lastZoomPositions;
  bool didUserScrolled = false;
  bool isPaused = false;
  bool isPartyInScreen = false;
  bool shouldAutoZoom = true;
  bool shouldFollowPlayer = true;
  bool shouldValidateFollowPlayer = true;
  std::optional<Vector2> cameraOffset;
};

}  // namespace velmora
