/*
 * Moves and scales a content object behind a clipping rectangle. Drags, the wheel and calls from
 * code all end in MoveBy, and WayBack tells how far a movement would leave the content outside its
 * edges. While a finger drags, LateUpdate measures the speed; after that Glide spends it and
 * springs back any overshoot. Content that is out of place for another reason is put back at once.
 * LateUpdate then calls OnSettled and reports the position if it has changed since the last
 * report.
 */
#include "engine/controls/scroll_view.h"

#include "core/math/mathf.h"
#include "engine/input/input.h"
#include "engine/templates/binder.h"

namespace velmora::engine {
namespace {

constexpr float SPEED_LEFT_AFTER_A_SECOND = 0.1f;
constexpr float RESTING_SPEED = 8;
// Per second.
constexpr float SPEED_SMOOTHING = 25;
constexpr float SPRING_RATE = 14;
constexpr float OVERSHOOT_DRAG = 0.35f;
constexpr float WHEEL_DISTANCE = 110;
constexpr float WHEEL_ZOOM = 1.12f;

}  // namespace

void ScrollView::Bind(Binder& b) {
  b.Optional("content", content);
  b("direction", direction);
  b("elastic", elastic);
  b("inertia", inertia);
  b("minZoom", minZoom);
  b("maxZoom", maxZoom);
  b("onValueChanged", onValueChanged);
  b("onBeginDrag", onBeginDrag);
  b("onEndDrag", onEndDrag);
}

void ScrollView::OnInjected() {
  Object().SetClipping(true);
  // An id "content" deeper down belongs to something inside.
  if (content && content->Parent() == &Object()) return SetContent(content);
  SetContent(Object().ChildCount() > 0 ? Object().Child(0) : Object().CreateChild("content"));
}

void ScrollView::OnDisabled() {
  // With no fingers counted, OnDrag and OnEndDrag ignore what still comes from a drag that was
  // under way, and onEndDrag is not raised for it.
  velocity = {};
  draggingFingers = 0;
  isCoasting = false;
}

void ScrollView::SetContent(ObjectRef value) {
  content = &*value;
  velocity = {};
  LayoutRules rules = content->Rules();
  // Floating content keeps its own placement.
  if (rules.floating) return;
  for (const Axis axis : {Axis::X, Axis::Y}) {
    if (rules.On(axis) == Sizing::Auto)
      rules.On(axis) = Along(Scrollable({1, 1}), axis) != 0 ? Sizing::Fit : Sizing::Fill;
  }
  content->SetRules(rules);
  if (direction == ScrollDirection::Both) return;
  // Anchor and pivot share the starting edge, so content that grows does so downwards or to the
  // right and its start stays put.
  const Vector2 start = direction == ScrollDirection::Vertical ? Vector2{0.5f, 1} : Vector2{0, 0.5f};
  content->SetAnchors(start, start);
  content->SetPivot(start);
}

Vector2 ScrollView::Scrollable(Vector2 distance) const {
  return {direction == ScrollDirection::Vertical ? 0 : distance.x,
          direction == ScrollDirection::Horizontal ? 0 : distance.y};
}

Rect ScrollView::ContentBounds() const {
  return Affine::From(content->LocalPosition(), 0, content->Scale()).Bounds(content->LocalRect());
}

// The movement that would bring the content back within its edges.
Vector2 ScrollView::WayBack(Vector2 afterMoving) const {
  const Rect view = Object().LocalRect();
  const Rect bounds = ContentBounds();
  Vector2 way;
  for (const Axis axis : {Axis::X, Axis::Y}) {
    // The shifts that would line up the low edges and the high edges. For a view from 0 to 100 and
    // content from 20 to 320 they are -20 and -220.
    const float toLowEdge = Along(view.min - bounds.min - afterMoving, axis);
    const float toHighEdge = Along(view.max - bounds.max - afterMoving, axis);
    if (toHighEdge <= toLowEdge) {
      // The content covers the view whenever the shift lies between the two, so 0 is kept if it
      // can be; in the example above the nearest is -20.
      Along(way, axis) = std::clamp(0.0f, toHighEdge, toLowEdge);
    } else {
      // Content smaller than the view has no room to scroll: it is centred if both axes scroll,
      // and otherwise rests at the left or the top.
      Along(way, axis) = direction == ScrollDirection::Both ? (toLowEdge + toHighEdge) / 2
                         : axis == Axis::X                  ? toLowEdge
                                                            : toHighEdge;
    }
  }
  return Scrollable(way);
}

void ScrollView::MoveBy(Vector2 distance) {
  if (distance != Vector2{}) SetContentAnchoredPosition(content->AnchoredPosition() + distance);
}

void ScrollView::ScrollBy(Vector2 distance) {
  velocity = {};
  // The correction is worked out for the position after the move, so both go in one step and the
  // content never stands outside in between.
  MoveBy(Scrollable(distance) + WayBack(distance));
}

Vector2 ScrollView::NormalizedPosition() const {
  const Rect view = Object().LocalRect();
  const Rect bounds = ContentBounds();
  const Vector2 travel = bounds.Size() - view.Size();
  // An axis with nothing to scroll reports its start, which is 0 for the left and 1 for the top.
  return {travel.x > 0 ? (view.min.x - bounds.min.x) / travel.x : 0,
          travel.y > 0 ? (view.min.y - bounds.min.y) / travel.y : 1};
}

void ScrollView::SetNormalizedPosition(Vector2 value) {
  const Rect view = Object().LocalRect();
  const Rect bounds = ContentBounds();
  // A NaN or an infinity would otherwise end up in the content's position.
  if (!std::isfinite(value.x + value.y)) return;
  // For a view from 0 to 100 and content 300 wide, 0.5 puts the content's low edge at 0 - 200 *
  // 0.5 = -100.
  ScrollBy(view.min - (bounds.Size() - view.Size()) * value - bounds.min);
}

void ScrollView::CenterOn(Vector2 worldPoint) {
  ScrollBy(Object().LocalRect().Center() - Object().FromWorld(worldPoint));
}

void ScrollView::Reveal(ObjectRef object) {
  const Rect view = Object().LocalRect();
  const Rect target = Object().LocalToWorld().Inverse().Bounds(object->WorldRect());
  // For a view from 0 to 100 and a target from 120 to 150, low is -120 and high is -50. The
  // allowed shift nearest to 0 is -50, which just brings the target in.
  const Vector2 low = view.min - target.min;
  const Vector2 high = view.max - target.max;
  // Where it is larger than the view, its left edge and its top are shown (`Clamp` keeps to the low bound when the
  // bounds cross).
  ScrollBy({Clamp(0.0f, low.x, high.x), low.y > high.y ? high.y : Clamp(0.0f, low.y, high.y)});
}

void ScrollView::ZoomAround(Vector2 screenPoint, float zoom) {
  // The content's own point under the finger is noted before scaling; the scroll afterwards brings
  // it back there, as far as the edges allow.
  const Vector2 held = content->FromScreen(screenPoint);
  content->SetScale(Clamp(zoom, minZoom, maxZoom));
  ScrollBy(Object().FromScreen(screenPoint) - Object().FromWorld(content->ToWorld(held)));
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
  const Vector2 way = event.position - event.pressPosition;
  // True within 45 degrees of the scrolling axis. In a vertical view a way of (30, 40) gives 3200
  // against 2500 and is taken, while (40, 30) gives 1800 and is left to others.
  return 2 * Scrollable(way).SqrMagnitude() >= way.SqrMagnitude();
}

void ScrollView::OnTouched() {
  velocity = {};
  const auto touches = GetInput().Touches();
  // At 0 the next Pinch just records the distance, so a new pair of fingers causes no jump in
  // zoom.
  pinchDistance = touches.size() == 2 ? Distance(touches[0], touches[1]) : 0;
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  if (++draggingFingers == 1) onBeginDrag();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!IsDragging() || !content) return;
  if (GetInput().Touches().size() > 1) return Pinch();
  Vector2 distance = Scrollable(Object().LocalToScreen().Inverse().Direction(event.delta));
  // The finger's full way counts towards the speed, even where the overshoot is slowed below.
  draggedThisFrame += distance;
  const Vector2 back = WayBack(distance);
  if (!elastic) return MoveBy(distance + back);
  for (const Axis axis : {Axis::X, Axis::Y}) {
    // Opposite signs mean that the finger pulls further out: 20 then moves the content by 7.
    // Pulling back in is not slowed.
    if (Along(back * distance, axis) < 0) Along(distance, axis) *= OVERSHOOT_DRAG;
  }
  MoveBy(distance);
}

void ScrollView::Pinch() {
  const auto touches = GetInput().Touches();
  const float distance = Distance(touches[0], touches[1]);
  if (minZoom < maxZoom && pinchDistance > 0)
    ZoomAround((touches[0] + touches[1]) / 2, Zoom() * distance / pinchDistance);
  // Updated at once, so a second finger's event with the same touches gives a ratio of 1 and does
  // not zoom twice.
  pinchDistance = distance;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
  if (!IsDragging() || --draggingFingers > 0) return;
  // Set even without inertia, since Glide also springs the overshoot back.
  isCoasting = true;
  if (!inertia) velocity = {};
  onEndDrag();
}

bool ScrollView::OnWheel(Vector2 position, float steps) {
  if (minZoom < maxZoom) {
    // Steps multiply, so two of them zoom by 1.12 * 1.12 = 1.2544, and as many the other way undo
    // it.
    ZoomAround(position, Zoom() * std::pow(WHEEL_ZOOM, steps));
  } else {
    ScrollBy(Vector2{direction == ScrollDirection::Horizontal ? steps : 0, -steps} * WHEEL_DISTANCE);
  }
  return true;
}

void ScrollView::LateUpdate() {
  if (!content) return;
  const float seconds = UnscaledDeltaTime();
  if (IsDragging()) {
    // A running average: at 60 frames a second each frame counts for about 0.42, so a finger that
    // rests before it lifts leaves little speed.
    if (seconds > 0) velocity = Lerp(velocity, draggedThisFrame / seconds, seconds * SPEED_SMOOTHING);
  } else if (isCoasting) {
    Glide(seconds);
  } else {
    MoveBy(WayBack());
  }
  draggedThisFrame = {};
  OnSettled();
  const Vector2 position = content->AnchoredPosition();
  if (std::exchange(reportedPosition, position) != position) onValueChanged(NormalizedPosition());
}

void ScrollView::Glide(float seconds) {
  velocity *= std::pow(SPEED_LEFT_AFTER_A_SECOND, seconds);
  const Vector2 step = velocity * seconds;
  const Vector2 back = WayBack(step);
  // The exponential makes the spring take the same time at any frame rate: about 0.21 of the way
  // in 1/60 second. Without elastic it goes the whole way at once.
  const float spring = elastic ? 1 - std::exp(-SPRING_RATE * seconds) : 1;
  for (const Axis axis : {Axis::X, Axis::Y}) {
    // Past an edge the speed also dies quickly, or it would keep pushing against the spring.
    if (Along(back, axis) != 0) Along(velocity, axis) *= (1 - spring) * (1 - spring);
  }
  MoveBy(step + back * spring);
  // The last half unit is left to LateUpdate, which snaps it in the next frame.
  isCoasting = velocity.Magnitude() > RESTING_SPEED || back.Magnitude() > 0.5f;
  if (!isCoasting) velocity = {};
}

}  // namespace velmora::engine
