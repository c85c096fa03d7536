/*
 * Turns what a device reports into closures and runs them in order of arrival from Dispatch, so
 * that handlers meet input at one point of the frame. A press hit-tests the screen and records a
 * finger with the object under it and its tap receiver; later moves and the release find that
 * finger by its id. Travel past a threshold can turn the press into a drag, which rules out the
 * tap. Handlers are collected as weak handles before they are called, since one call may destroy
 * others.
 */
#include "engine/input/input.h"

#include "core/async/frame_loop.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"

namespace velmora::engine {
namespace {

// In the units of the event positions, and compared strictly: a finger pressed at (0, 0) and moved
// to (14, 0) has not travelled yet, while (15, 0) starts the search for a drag handler.
constexpr float DRAG_THRESHOLD = 14;

template <class Handler>
std::vector<Weak<Handler>> HandlersOn(const Weak<SceneObject>& object) {
  std::vector<Weak<Handler>> handlers;
  if (!object) return handlers;
  for (const auto& component : object->Components()) {
    auto* handler = dynamic_cast<Handler*>(component.Get());
    if (handler && component->IsActiveAndEnabled()) handlers.emplace_back(handler);
  }
  return handlers;
}

// The nearest first.
std::vector<Weak<IDragHandler>> DragHandlersAbove(Weak<SceneObject> object) {
  std::vector<Weak<IDragHandler>> handlers;
  for (; object; object = object->Parent()) {
    for (auto& handler : HandlersOn<IDragHandler>(object)) handlers.push_back(std::move(handler));
  }
  return handlers;
}

// The event is taken by value, so every handler gets the same one whatever happens to the finger
// it came from. Each handle is tested again just before its call, because an earlier handler may
// have destroyed it.
void Notify(const Weak<SceneObject>& object, void (IPointerHandler::*moment)(const PointerEvent&), PointerEvent event) {
  for (const auto& handler : HandlersOn<IPointerHandler>(object)) {
    if (handler) RunGuarded([&] { (handler.Get()->*moment)(event); });
  }
}

}  // namespace

Weak<SceneObject> TapReceiverOf(Weak<SceneObject> object) {
  // One willing handler is enough to choose an object, and Notify then calls all active handlers
  // on it, including one that declined.
  const auto isWilling = [](const auto& handler) { return handler->WantsPresses(); };
  while (object && std::ranges::none_of(HandlersOn<IPointerHandler>(object), isWilling)) object = object->Parent();
  return object;
}

ScopeGuard Input::Block() {
  ++guards;
  // Held weakly, since the guard may outlive this Input.
  return ScopeGuard([self = Weak<Input>(this)] {
    if (self) --self->guards;
  });
}

ScopeGuard Input::TakeBackKey(std::function<void()> handler) {
  // Guards may go in any order, so each removes its entry by number and not by place: with takers
  // 1 and 2, dropping 1 leaves 2 at the back, where HandleBack looks.
  const int taker = ++lastBackTaker;
  backTakers.emplace_back(taker, std::move(handler));
  return ScopeGuard([self = Weak<Input>(this), taker] {
    if (self) std::erase_if(self->backTakers, [taker](const auto& held) { return held.first == taker; });
  });
}

std::vector<Vector2> Input::Touches() const {
  std::vector<Vector2> touches;
  for (const auto& finger : fingers) touches.push_back(finger.event.position);
  return touches;
}

Weak<SceneObject> Input::ObjectAt(Vector2 screenPoint) const { return engine.BuildDrawList().HitTest(screenPoint); }

bool Input::IsPointerOverUi() const {
  const auto object = ObjectAt(position);
  return object && object->GetInParents<Canvas>();
}

void Input::SetFocus(Weak<IKeyboardHandler> handler) {
  if (focus == handler) return;
  // The new focus is stored before the former owner is told, so HasFocus already answers for the
  // new one inside OnFocusLost.
  if (const auto former = std::exchange(focus, handler)) former->OnFocusLost();
}

void Input::Press(Vector2 at, int finger) {
  queue.push_back([=, this] { HandlePress(at, finger); });
}

void Input::Move(Vector2 to, int finger) {
  queue.push_back([=, this] { HandleMove(to, finger); });
}

void Input::Release(Vector2 at, int finger) {
  // Queued ahead of the release so that the last stretch still counts as movement, and so that
  // HandleRelease, which gets no position, finds it in the finger.
  Move(at, finger);
  queue.push_back([=, this] { HandleRelease(finger); });
}

void Input::Wheel(Vector2 at, float steps) {
  queue.push_back([=, this] { HandleWheel(at, steps); });
}

void Input::Back() {
  queue.push_back([this] { HandleBack(); });
}

void Input::Type(std::string text) {
  queue.push_back([this, text = std::move(text)] {
    // Focus is looked up when the text is handed out, so a press queued earlier may already have
    // moved the keyboard.
    if (focus && IsEnabled()) focus->OnTyped(text);
  });
}

void Input::PressKey(Key key) {
  queue.push_back([this, key] {
    if (focus && IsEnabled()) focus->OnKey(key);
  });
}

void Input::Dispatch() {
  pressedThisFrame = releasedThisFrame = backThisFrame = false;
  wheel = 0;
  // The queue is emptied before it runs, so whatever a handler reports meanwhile waits for the
  // next Dispatch and cannot disturb this loop.
  for (const auto& handle : std::exchange(queue, {})) RunGuarded(handle);
}

// Null when no such finger is down. The pointer leads into the vector, so it holds only until a
// finger is added or removed.
Input::Finger* Input::FindFinger(int id) {
  const auto found = std::ranges::find(fingers, id, [](const Finger& finger) { return finger.event.id; });
  return found == fingers.end() ? nullptr : &*found;
}

void Input::HandlePress(Vector2 at, int id) {
  position = at;
  if (!IsEnabled() || FindFinger(id)) return;
  const auto hit = ObjectAt(at);
  // A second finger pinches; it presses nothing, and the first one's press is no longer a tap.
  for (auto& other : fingers) Notify(std::exchange(other.pressed, {}), &IPointerHandler::OnPointerUp, other.event);
  selected = fingers.empty() ? TapReceiverOf(hit) : nullptr;
  const Finger finger = fingers.emplace_back(Finger{{id, at, at, {}}, hit, selected, {}});
  pressedThisFrame = true;
  // Pressing the control that has the keyboard keeps the focus. A second finger selects nothing,
  // so it clears it.
  if (!selected || selected->Get<IKeyboardHandler>() != focus) SetFocus(nullptr);
  for (const auto& handler : DragHandlersAbove(hit)) handler->OnTouched();
  Notify(finger.pressed, &IPointerHandler::OnPointerDown, finger.event);
  onPointerDown(finger.event);
}

void Input::HandleMove(Vector2 to, int id) {
  position = to;
  Finger* finger = FindFinger(id);
  if (!finger || finger->event.position == to) return;
  finger->event.delta = to - finger->event.position;
  finger->event.position = to;
  if (!IsEnabled()) return;
  if (!finger->hasTravelled && Distance(to, finger->event.pressPosition) > DRAG_THRESHOLD) BeginDrag(*finger);
  if (finger->dragged) finger->dragged->OnDrag(finger->event);
}

void Input::BeginDrag(Finger& finger) {
  // Set whether or not a handler is willing, so handlers are asked once per press. If all decline,
  // the press stays and can still end as a tap.
  finger.hasTravelled = true;
  const auto handlers = DragHandlersAbove(finger.hit);
  const auto willing =
      std::ranges::find_if(handlers, [&](const auto& handler) { return handler->WantsDrag(finger.event); });
  if (willing == handlers.end()) return;
  finger.dragged = *willing;
  // Emptied here so that the release sends neither a second OnPointerUp nor a tap.
  Notify(std::exchange(finger.pressed, {}), &IPointerHandler::OnPointerUp, finger.event);
  if (finger.dragged) finger.dragged->OnBeginDrag(finger.event);
}

void Input::HandleRelease(int id) {
  if (!FindFinger(id)) return;
  // Copied and removed first, so IsPointerDown no longer counts this finger when listeners hear of
  // it. OnPointerUp and OnEndDrag go out even while input is off, which closes what was begun.
  const Finger finger = *FindFinger(id);
  std::erase_if(fingers, [id](const Finger& other) { return other.event.id == id; });
  releasedThisFrame = IsEnabled();
  if (releasedThisFrame) onPointerUp(finger.event);
  Notify(finger.pressed, &IPointerHandler::OnPointerUp, finger.event);
  // Judged once the press has let go: a button that sinks while held would lose a release near its own edge.
  const bool isTap = IsEnabled() && finger.pressed && TapReceiverOf(ObjectAt(finger.event.position)) == finger.pressed;
  if (isTap) Notify(finger.pressed, &IPointerHandler::OnTap, finger.event);
  if (finger.dragged) finger.dragged->OnEndDrag(finger.event);
}

void Input::HandleWheel(Vector2 at, float steps) {
  position = at;
  if (!IsEnabled()) return;
  wheel += steps;
  for (const auto& handler : DragHandlersAbove(ObjectAt(at))) {
    if (handler && handler->OnWheel(at, steps)) return;
  }
}

void Input::HandleBack() {
  if (!IsEnabled()) return;
  // One back press does one thing: it drops the focus, or else goes to the latest taker, or else
  // reaches the listeners.
  if (focus) return SetFocus(nullptr);
  // A copy, since the taker may let the key go.
  if (!backTakers.empty()) return RunGuarded(std::function(backTakers.back().second));
  backThisFrame = true;
  onBack();
}

}  // namespace velmora::engine
