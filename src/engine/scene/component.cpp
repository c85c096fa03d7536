/*
 * Runs a component's life as a set of flags and calls its moments when they change. CreateIfActive
 * comes before RefreshEnabled can start anything, and RefreshEnabled alone decides between running
 * and not. Moments go through Call, which logs what they throw, so a failing one leaves the flags
 * as set and is not tried again.
 */
#include "engine/scene/component.h"

#include "core/async/frame_loop.h"
#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/component_loop.h"
#include "engine/scene/scene.h"
#include "engine/templates/instantiation.h"

namespace velmora::engine {

SceneObject& Component::Object() const {
  if (!object) throw std::logic_error("A component has no object until it is added to one");
  return *object;
}

void Component::SetEnabled(bool value) {
  enabled = value;
  RefreshEnabled();
}

void Component::Remove() {
  if (destroyed) return;
  // Comes first so that the loop's reference keeps the component alive while the object lets go of
  // it below.
  GetEngine().Loop().FreeAtFrameEnd(RefTo(this));
  SetEnabled(false);
  NotifyDestroyed();
  Expire();
  object->Detach(*this);
}

// Depends on the object being active, not on the component being enabled. A task that comes too
// late is stopped at once and still returned.
Task<> Component::StartRoutine(Task<> task) {
  if (IsActive() && !destroyed) {
    task.StopWith(routines);
  } else {
    task.Stop();
  }
  return task;
}

Task<> Component::After(float seconds, std::function<void()> action) {
  return StartRoutine(CallAfter(*this, seconds, std::move(action)));
}

Assets& Component::GetAssets() const { return GetEngine().GetAssets(); }
Input& Component::GetInput() const { return GetEngine().GetInput(); }
Audio& Component::GetAudio() const { return GetEngine().GetAudio(); }
float Component::DeltaTime() const { return GetEngine().Frames().DeltaTime(); }
float Component::UnscaledDeltaTime() const { return GetEngine().Frames().UnscaledDeltaTime(); }

void Component::ThrowMissingComponent(const SceneObject& made) {
  throw std::logic_error("The component that was asked for is not in " + made.Path());
}

SceneObject& Component::InstantiateObject(const TemplateRef& prefab, SceneObject& parent) const {
  return Instantiation::Make(prefab, parent, GetScene().GetContainer());
}

SceneObject& Component::InstantiateObject(const std::string& address, SceneObject& parent) const {
  return InstantiateObject(GetAssets().LoadTemplate(address), parent);
}

SceneObject& Component::CloneObject(const SceneObject& original, SceneObject& parent) const {
  return Instantiation::Clone(original, parent, GetScene().GetContainer());
}

void Component::Call(void (Component::*moment)()) {
  const Lifetime::Within within(GetLifetime());
  try {
    (this->*moment)();
  } catch (...) {
    VortisanLogger::LogException(std::current_exception());
  }
}

void Component::NotifyInjected() { Call(&Component::OnInjected); }

void Component::CreateIfActive() {
  if (created || destroyed || !object->IsActive()) return;
  // Set before the call, so that OnCreated cannot run twice if it leads back here.
  created = true;
  Call(&Component::OnCreated);
}

void Component::RefreshEnabled() {
  if (!object->IsActive()) StopAllRoutines();
  const bool shouldRun = created && enabled && !destroyed && object->IsActive();
  if (running == shouldRun) return;
  // Set before anything is called, so a nested refresh sees the new state and returns.
  // Subscriptions end before OnDisabled, which therefore hears no more events through them.
  running = shouldRun;
  if (running) {
    GetEngine().Loop().Enlist(*this);
  } else {
    whileEnabled.End();
  }
  Call(running ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::NotifyDestroyed() {
  // Marks the component first: a second call returns, and the refresh below is bound to stop it,
  // giving OnDisabled before OnDestroyed. One that was never created gets neither.
  if (std::exchange(destroyed, true)) return;
  RefreshEnabled();
  StopAllRoutines();
  whileEnabled.End();
  whileCreated.End();
  if (created) Call(&Component::OnDestroyed);
}

}  // namespace velmora::engine
