#include "screens/ui/motion/pinchable_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "core/async/waits.h"
#include "core/math/mathf.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/templates/binder.h"
#include "screens/ui/stack/i_screens_stack_manager.h"
#include "screens/ui/stack/presentable_screen.h"

namespace velmora {

namespace {

// What one notch of the wheel turns.
constexpr float WHEEL_AXIS_PER_STEP = 0.1f;

}  // namespace

// The limits that a template leaves out.
PinchableScrollRect::PinchableScrollRect() { SetZoomLimits(0.7f, 1.5f); }

void PinchableScrollRect::Bind(engine::Binder& b) {
  ScrollView::Bind(b);
  b("defaultZoom", defaultZoom);
  b.Optional("fixedScaleObjects", fixedScaleObjects);
  b("fixedObjectScaleFactorCap", fixedObjectScaleFactorCap);
  b("focusTopInset", focusTopInset);
  b("focusBottomInset", focusBottomInset);
}

engine::Rect PinchableScrollRect::ClearRect() const {
  Rect view = Object().LocalRect();
  view.min.y += focusBottomInset;
  view.max.y -= focusTopInset;
  return view;
}

engine::Rect PinchableScrollRect::ClearWorldRect() const { return Object().LocalToWorld().Bounds(ClearRect()); }

void PinchableScrollRect::CentreInClearRect(Vector2 localPoint) { ScrollBy(ClearRect().Center() - localPoint); }

void PinchableScrollRect::FocusOnChild(Vector3 childPosition) {
  CentreInClearRect(Object().FromWorld({childPosition.x, childPosition.y}));
}

void PinchableScrollRect::FocusOnChild(Vector3 childPosition, Vector3 alsoInView) {
  // Room is kept for the pictures that stand on the two points.
  constexpr float MARGIN = 150;
  const Vector2 first = Object().FromWorld({childPosition.x, childPosition.y});
  const Vector2 second = Object().FromWorld({alsoInView.x, alsoInView.y});
  const Vector2 room = ClearRect().Size() - Vector2{MARGIN, MARGIN};
  Vector2 apart = second - first;
  // Only the axes that scroll move toward the second point.
  if (Direction() == engine::ScrollDirection::Vertical) apart.x = 0;
  if (Direction() == engine::ScrollDirection::Horizontal) apart.y = 0;
  const bool both = std::abs(apart.x) <= room.x && std::abs(apart.y) <= room.y;
  CentreInClearRect(both ? first + apart / 2 : first);
}

void PinchableScrollRect::OnStarted() {
  ScrollView::OnStarted();
  MaintainFixedObjectsScale();
  AnchorZoomAt(Object().LocalToScreen().Point(Object().LocalRect().Center()));
  // A view whose place was given back keeps its zoom.
  if (wasSpecificCameraPositionSet) return;
  defaultZoom = defaultZoom > 0 ? defaultZoom : MaxZoom();
  // Zoomed about the middle of the clear part of the view, so that what was already brought into it stays there: a
  // window wider than the board's picture zooms in to fill it.
  ZoomAround(Object().LocalToScreen().Point(ClearRect().Center()), std::max(defaultZoom, LowestZoom()));
  currentZoom = Zoom();
  // The objects that keep their size follow the zoom the board starts at.
  MaintainFixedObjectsScale();
}

void PinchableScrollRect::Update() {
  // A zoom under way waits while a screen stands over the board; a board that is itself on a screen only gets the
  // wheel while nothing covers it, which the pointer's hit test already sees to.
  if (!isPinching && !Object().GetInParents<PresentableScreen>() && !screensStackManager->IsEmpty()) return;
  PerformZoom();
}

float PinchableScrollRect::LowestZoom() const {
  const Vector2 view = Object().LocalRect().Size();
  const Vector2 board = Content().Size();
  if (board.x <= 0 || board.y <= 0) return MinZoom();
  const float covering = std::max(view.x / board.x, view.y / board.y);
  return Clamp(covering, MinZoom(), MaxZoom());
}

void PinchableScrollRect::MaintainFixedObjectsScale() {
  const float scale = fixedObjectScaleFactorCap * (1 / Zoom() + 1 / MaxZoom());
  for (const Weak<engine::SceneObject>& fixed : fixedScaleObjects) {
    if (fixed) fixed->SetScale(scale);
  }
}

void PinchableScrollRect::PerformZoom() {
  if (Approximately(currentZoom, Zoom())) return;
  const float share = std::clamp(DeltaTime() * ZOOM_LERP_SPEED, 0.0f, 1.0f);
  isZooming = true;
  ZoomAround(startPinchScreenPosition, Lerp(Zoom(), currentZoom, share));
  isZooming = false;
  MaintainFixedObjectsScale();
}

void PinchableScrollRect::SetContentAnchoredPosition(Vector2 position) {
  if ((isPinching || blockPan) && !isZooming) return;
  ScrollView::SetContentAnchoredPosition(position);
}

float PinchableScrollRect::PinchDistance() const {
  const auto touches = GetInput().Touches();
  return Distance(touches[0], touches[1]);
}

bool PinchableScrollRect::WantsDrag(const engine::PointerEvent& event) const {
  return (MinZoom() < MaxZoom() && GetInput().Touches().size() == 2) || ScrollView::WantsDrag(event);
}

// A pinch starts only when the drag begins with two fingers down.
void PinchableScrollRect::OnBeginDrag(const engine::PointerEvent& event) {
  ScrollView::OnBeginDrag(event);
  const auto touches = GetInput().Touches();
  if (isPinching || touches.size() != 2) return;
  startPinchDist = PinchDistance();
  startPinchZoom = currentZoom;
  AnchorZoomAt((touches[0] + touches[1]) / 2);
  blockPan = isPinching = startPinchDist > 0;
}

void PinchableScrollRect::OnDrag(const engine::PointerEvent& event) {
  if (!isPinching) return ScrollView::OnDrag(event);
  if (GetInput().Touches().size() != 2) return;
  currentZoom = Clamp(startPinchZoom * PinchDistance() / startPinchDist, LowestZoom(), MaxZoom());
  PerformZoom();
}

void PinchableScrollRect::OnEndDrag(const engine::PointerEvent& event) {
  ScrollView::OnEndDrag(event);
  isPinching = false;
  blockPan = false;
}

bool PinchableScrollRect::OnWheel(Vector2 position, float steps) {
  const float axis = steps * WHEEL_AXIS_PER_STEP;
  if (axis == 0) return true;
  currentZoom = Clamp(currentZoom * (1 + axis * MOUSE_WHEEL_SENSITIVITY), LowestZoom(), MaxZoom());
  AnchorZoomAt(position);
  return true;
}

void PinchableScrollRect::FocusOnChild(Weak<engine::SceneObject> childTransform, int frameDelay) {
  [[maybe_unused]] const auto task = FocusLater(std::move(childTransform), frameDelay);
}

Task<> PinchableScrollRect::FocusLater(Weak<engine::SceneObject> child, int frameDelay) {
  co_await WaitFrames(frameDelay);
  if (!child) co_return;
  const Vector2 position = child->WorldPosition();
  FocusOnChild({position.x, position.y, 0});
}

CameraPosition PinchableScrollRect::Position() const {
  const Vector2 world = Content().WorldPosition();
  const Vector2 local = Content().LocalPosition();
  const Vector2 scale = Content().Scale();
  return {.position = {world.x, world.y, 0},
          .scale = {scale.x, scale.y, 0},
          .pivot = Content().Pivot(),
          .localPosition = {local.x, local.y, 0},
          .zoom = currentZoom};
}

void PinchableScrollRect::SetPosition(const CameraPosition& position) {
  Content().SetScale(Vector2{position.scale.x, position.scale.y});
  Content().SetPivot(position.pivot);
  Content().SetLocalPosition({position.localPosition.x, position.localPosition.y});
  wasSpecificCameraPositionSet = true;
  currentZoom = position.zoom;
}

std::optional<CameraPosition> EpisodeCameraPositionManager::GetPositionForEpisode(const KeyAndEpisodeIndex& key) const {
  const auto found =
      std::ranges::find(cameraPositionPerEpisode, key, &std::pair<KeyAndEpisodeIndex, CameraPosition>::first);
  return found == cameraPositionPerEpisode.end() ? std::nullopt : std::optional(found->second);
}

void EpisodeCameraPositionManager::SetPositionForEpisode(const KeyAndEpisodeIndex& key,
                                                         const CameraPosition& position) {
  const auto found =
      std::ranges::find(cameraPositionPerEpisode, key, &std::pair<KeyAndEpisodeIndex, CameraPosition>::first);
  if (found == cameraPositionPerEpisode.end()) {
    cameraPositionPerEpisode.emplace_back(key, position);
  } else {
    found->second = position;
  }
}

}  // namespace velmora
