#include "screens/maps_view/explore/camera/overworld_camera.h"

#include <algorithm>
#include <cmath>

#include "core/log/vortisan_logger.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "platform/preferences.h"
#include "screens/maps_view/encounters/explore_screens.h"
#include "screens/maps_view/explore/party/overworld_party.h"

namespace velmora {

float OverworldCamera::wantedZoom = 0;

void OverworldCamera::Bind(Binder& b) {
  Component::Bind(b);
  b("camera", camera);
  b.Optional("party", party);
  b.Optional("topHud", topHud);
  b.Optional("bottomHud", bottomHud);
  b("minZoom", ZoomBounds[0]);
  b("maxZoom", ZoomBounds[1]);
}

void OverworldCamera::OnStarted() {
  if (wantedZoom == 0) wantedZoom = MinZoom();
}

void OverworldCamera::OnEnabled() {
  isNewMap = true;
  didUserScrolled = false;
  UpdateBounds(true);
  // Read after the bounds, which still see the settings as they were.
  shouldAutoZoom = PlayerPrefsHelper::GetBool(AUTO_ZOOM_KEY, true);
  shouldFollowPlayer = PlayerPrefsHelper::GetBool(FOLLOW_KEY, true);
}

void OverworldCamera::SetParty(Weak<OverworldParty> value) { party = std::move(value); }

void OverworldCamera::SetBounds(const Rect& value) {
  mapBounds = value;
  hasMapBounds = true;
  isNewMap = true;
  UpdateBounds(true);
}

float OverworldCamera::Zoom() const { return camera->OrthographicSize(); }

Rect OverworldCamera::Limits() const {
  if (!BoundsX || !BoundsY) return {};
  return {{(*BoundsX)[0], (*BoundsY)[0]}, {(*BoundsX)[1], (*BoundsY)[1]}};
}

void OverworldCamera::UpdateBounds(bool updateZoomBounds) {
  if (updateZoomBounds) camera->SetOrthographicSize(MinZoom());
  if (!hasMapBounds) {
    VortisanLogger::LogWarning("Tried to update bounds but didn't find map / mapVisuals / map edge tiles, skipping");
    return;
  }
  const float h = camera->OrthographicSize();
  const Rect visible = camera->VisibleRect();
  const float halfWidth = h * visible.Width() / visible.Height();
  // A little more room under the map, where the buttons stand.
  const float foot = std::trunc(2 * h * 100 * 0.05f) / 100;
  BoundsX = {halfWidth + mapBounds.min.x - MARGIN_X, mapBounds.max.x - halfWidth + MARGIN_X};
  BoundsY = {h + mapBounds.min.y - MARGIN_Y - foot, mapBounds.max.y - h + MARGIN_Y};
  // A map narrower than the view cannot be moved along that side.
  for (std::array<float, 2>* bounds : {&*BoundsY, &*BoundsX})
    if ((*bounds)[0] + 0.001f > (*bounds)[1]) (*bounds)[0] = (*bounds)[1];
  if (updateZoomBounds) {
    ZoomBounds[1] = std::max(MinZoom(), ((*BoundsY)[1] - (*BoundsY)[0]) * 0.5f + ZOOM_OUT_BASE);
    if (!shouldAutoZoom) SetCameraZoom(wantedZoom);
  }
}

Vector2 OverworldCamera::Clamped(Vector2 eye) const {
  if (!BoundsX || !BoundsY) return eye;
  return {std::clamp(eye.x, (*BoundsX)[0], (*BoundsX)[1]), std::clamp(eye.y, (*BoundsY)[0], (*BoundsY)[1])};
}

void OverworldCamera::SetCameraZoom(float zoom) {
  camera->SetOrthographicSize(std::clamp(zoom, MinZoom(), std::max(MinZoom(), MaxZoom())));
  UpdateBounds(false);
  Object().SetWorldPosition(Clamped(Object().WorldPosition()));
  wantedZoom = camera->OrthographicSize();
}

void OverworldCamera::ZoomCamera(float zoomChange) { SetCameraZoom(Zoom() - zoomChange); }

// The map follows the finger: the view moves by the share of the screen that the finger crossed.
void OverworldCamera::PanCamera(Vector2 newPanPosition) {
  const Vector2 screen =
      camera->WorldToScreen(camera->VisibleRect().max) - camera->WorldToScreen(camera->VisibleRect().min);
  const Vector2 moved = lastPanPosition - newPanPosition;
  const Vector2 share{screen.x != 0 ? moved.x / std::abs(screen.x) : 0,
                      screen.y != 0 ? moved.y / std::abs(screen.y) : 0};
  Object().SetWorldPosition(Clamped(Object().WorldPosition() + share * PAN_SPEED));
  lastPanPosition = newPanPosition;
}

bool OverworldCamera::AreGesturesHeld() const {
  ExploreScreens* screens = exploreScreens.TryGet();
  return screens && screens->IsAPopupShowing();
}

void OverworldCamera::HandleTouches() {
  if (AreGesturesHeld()) {
    // A finger that was on the map when the popup came up must be put down again to drag it.
    isPanning = false;
    wasZoomingLastFrame = false;
    return;
  }
  const engine::Input& input = GetInput();
  const std::vector<Vector2> touches = input.Touches();
  if (touches.size() >= 2) {
    if (wasZoomingLastFrame) {
      // Fingers apart zoom in.
      const float change = Distance(touches[0], touches[1]) - Distance(lastZoomPositions[0], lastZoomPositions[1]);
      ZoomCamera(change * ZOOM_SPEED_TOUCH);
      didUserScrolled = true;
    }
    lastZoomPositions = {touches[0], touches[1]};
    wasZoomingLastFrame = true;
    isPanning = false;
    return;
  }
  wasZoomingLastFrame = false;
  if (input.WasPressedThisFrame() && !input.IsPointerOverUi()) {
    isPanning = true;
    lastPanPosition = input.PointerPosition();
  }
  if (!input.IsPointerDown()) isPanning = false;
  if (isPanning && input.PointerPosition() != lastPanPosition) {
    PanCamera(input.PointerPosition());
    didUserScrolled = true;
  }
}

void OverworldCamera::HandleMouse() {
  const engine::Input& input = GetInput();
  if (input.WheelDelta() != 0 && !input.IsPointerOverUi() && !AreGesturesHeld()) {
    ZoomCamera(input.WheelDelta() * ZOOM_SPEED_MOUSE);
    didUserScrolled = true;
  }
}

Vector2 OverworldCamera::PartyPoint() const {
  Vector2 point = party ? party->PartyPosition() : Object().WorldPosition();
  if (cameraOffset) point += *cameraOffset;
  return point;
}

// The view's middle moves up by the least that brings the box out from under the panel at the top, and not at all
// when that would put the party's point under the bar at the foot. The panel is the HUD's deepest part; the bar
// leaves what lies above it in sight, and the sides are open.
Vector2 OverworldCamera::FollowPoint() const {
  const Vector2 follow = PartyPoint();
  if (!inSight) return follow;
  const Rect visible = camera->VisibleRect();
  const Vector2 eye = Object().WorldPosition();
  // The open part, measured from the view's middle; the HUD moves with the view.
  float top = visible.max.y - eye.y;
  float bottom = visible.min.y - eye.y;
  if (topHud && topHud->IsActive()) top = std::min(top, topHud->WorldRect().min.y - eye.y);
  if (bottomHud && bottomHud->IsActive()) bottom = std::max(bottom, bottomHud->WorldRect().max.y - eye.y);
  // A box off to a side stays out of sight however far the view goes up: the quest arrow shows the way there.
  if (inSight->max.x < follow.x + visible.min.x - eye.x || inSight->min.x > follow.x + visible.max.x - eye.x)
    return follow;
  const float gap = camera->OrthographicSize() * BOX_ROOM;
  const float shift = inSight->max.y + gap - (follow.y + top);
  if (shift <= 0) return follow;
  // The party's figure stands above its point, and needs room around it.
  const float room = camera->OrthographicSize() * PARTY_ROOM;
  if (follow.y - room < follow.y + shift + bottom) return follow;
  return {follow.x, follow.y + shift};
}

void OverworldCamera::CenterScreenOnParty(bool shouldAnimate) {
  if (!BoundsX || !BoundsY) UpdateBounds(true);
  didUserScrolled = false;
  if (shouldAnimate && shouldValidateFollowPlayer && !shouldFollowPlayer) return;
  if (!party) return;
  if (shouldAutoZoom && Zoom() > MinZoom()) {
    if (shouldAnimate) {
      ZoomCamera(DeltaTime() * ZOOM_SPEED_ANIMATE);
    } else {
      camera->SetOrthographicSize(MinZoom());
      UpdateBounds(false);
    }
  }
  const Vector2 target = Clamped(FollowPoint());
  const Vector2 eye = Object().WorldPosition();
  const float step = DeltaTime() * PAN_SPEED_ANIMATE;
  const float left = Distance(eye, target);
  if (left < 0.001f || !shouldAnimate || left <= step) {
    Object().SetWorldPosition(target);
    shouldValidateFollowPlayer = true;
  } else {
    Object().SetWorldPosition(eye + (target - eye) * (step / left));
  }
}

void OverworldCamera::CenterScreenOnPartyFromButton() {
  shouldValidateFollowPlayer = false;
  CenterScreenOnParty(true);
}

void OverworldCamera::UpdateCameraTracking() {
  const bool mapChanged = std::exchange(isNewMap, false);
  if (mapChanged) UpdateBounds(true);
  HandleTouches();
  HandleMouse();
  if (!didUserScrolled) CenterScreenOnParty(!mapChanged);
  const Vector2 point = party ? party->PartyPosition() : Object().WorldPosition();
  const bool inScreen = camera->VisibleRect().Contains(point);
  if (inScreen != isPartyInScreen) {
    isPartyInScreen = inScreen;
    onPartyInScreenChangedEvent(inScreen);
  }
}

void OverworldCamera::LateUpdate() {
  if (isPaused) return;
  UpdateCameraTracking();
}

}  // namespace velmora
