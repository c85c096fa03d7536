/*
 * Finds which enabled boxes a box has met or left, and raises onEnter and onExit for them. Each
 * frame LateUpdate samples where the boxes were and are, sweeps this box against those it is not
 * yet touching, and then checks the ones it is.
 */
#include "engine/effects/trigger_box.h"

#include "core/async/frame_loop.h"
#include "core/collections/sort.h"
#include "core/runtime/runtime.h"
#include "engine/engine.h"
#include "engine/templates/binder.h"

namespace velmora::engine {
namespace {

struct EnabledBoxes {
  std::vector<Weak<TriggerBox>> boxes;
};

std::vector<Weak<TriggerBox>>& Boxes() { return Runtime::State<EnabledBoxes>().boxes; }

}  // namespace

void TriggerBox::Bind(Binder& b) {
  b("boxSize", size);
  b("boxOffset", offset);
}

void TriggerBox::OnEnabled() {
  ForgetLastPosition();
  Boxes().emplace_back(this);
}

void TriggerBox::OnDisabled() {
  touching.clear();
  std::erase(Boxes(), this);
}

// Runs once a frame however many boxes ask, so all comparisons cover the same span. A first sample
// has no travel.
void TriggerBox::Sample() {
  const int64_t frame = GetEngine().Frames().FrameCount();
  if (sampledFrame == frame) return;
  before = std::exchange(now, Object().LocalToWorld().Bounds(Rect::Around(offset, size)));
  if (!sampledFrame) before = now;
  sampledFrame = frame;
}

// Treats the other box as still and finds when the centres come within reach on both axes. With
// start -3, travel 4 and reach 1 on an axis, they overlap from 0.5 to 1.
std::optional<float> TriggerBox::MeetingWith(const TriggerBox& other) const {
  const Vector2 start = before.Center() - other.before.Center();
  const Vector2 travel = now.Center() - other.now.Center() - start;
  const Vector2 reach = (now.Size() + other.now.Size()) / 2;
  float enters = 0;
  float leaves = 1;
  for (const Axis axis : {Axis::X, Axis::Y}) {
    // Without relative travel on an axis, the boxes either overlap there all frame or never.
    if (Along(travel, axis) == 0) {
      if (std::abs(Along(start, axis)) >= Along(reach, axis)) return std::nullopt;
      continue;
    }
    const float low = Along(-reach - start, axis) / Along(travel, axis);
    const float high = Along(reach - start, axis) / Along(travel, axis);
    enters = std::max(enters, std::min(low, high));
    leaves = std::min(leaves, std::max(low, high));
  }
  return enters < leaves ? std::optional(enters) : std::nullopt;
}

void TriggerBox::LateUpdate() {
  Sample();
  if (!onEnter.HasHandlers() && !onExit.HasHandlers()) return;
  std::vector<std::pair<float, Weak<TriggerBox>>> met;
  for (const auto& other : Boxes()) {
    if (!other || other == this || std::ranges::count(touching, other) > 0) continue;
    other->Sample();
    if (const auto when = MeetingWith(*other)) met.emplace_back(*when, other);
  }
  SortBy(met, [](const auto& meeting) { return meeting.first; });
  for (const auto& [when, other] : met) {
    // An earlier handler may have disabled or destroyed either box.
    if (!IsActiveAndEnabled() || !other || !other->IsActiveAndEnabled()) continue;
    touching.push_back(other);
    onEnter(other->Object());
  }
  // A copy, since the loop and the handlers change the list. A box passed right through in one
  // frame is entered above and left here.
  for (const auto& other : std::vector(touching)) {
    if (other) other->Sample();
    if (other && other->IsActiveAndEnabled() && now.Overlaps(other->now)) continue;
    std::erase(touching, other);
    if (other) onExit(other->Object());
  }
}

}  // namespace velmora::engine
