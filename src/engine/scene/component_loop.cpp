#include "engine/scene/component_loop.h"

namespace velmora::engine {

void ComponentLoop::Enlist(Component& component) {
  const auto shared = RefTo(&component);
  if (!component.started) newcomers.push_back(shared);
  const auto enlist = [&](Components& components, Component::Stage stage) {
    if (((component.idleStages | component.listedStages) & stage) != 0) return;
    component.listedStages |= stage;
    components.push_back(shared);
  };
  enlist(fixedUpdates, Component::FIXED_UPDATE);
  enlist(updates, Component::UPDATE);
  enlist(lateUpdates, Component::LATE_UPDATE);
}

void ComponentLoop::StartNewcomers() {
  if (held) return;
  while (!newcomers.empty()) {
    for (const auto& component : std::exchange(newcomers, {})) {
      if (component->running && component->object->IsActive() && !std::exchange(component->started, true)) {
        component->Call(&Component::OnStarted);
      }
    }
  }
}

bool ComponentLoop::StartSome(FrameBudget& budget) {
  // Those enlisted by a start are started after those already waiting, as the frame's passes start them.
  size_t done = 0;
  for (; done < newcomers.size() && (done == 0 || !budget.IsSpent()); ++done) {
    const Ref<Component> component = newcomers[done];
    if (component->running && component->object->IsActive() && !std::exchange(component->started, true)) {
      component->Call(&Component::OnStarted);
      budget.Pay(START_SECONDS_PER_COMPONENT);
    }
  }
  newcomers.erase(newcomers.begin(), newcomers.begin() + static_cast<std::ptrdiff_t>(done));
  return newcomers.empty();
}

void ComponentLoop::Run(Components& components, Component::Stage stage, void (Component::*moment)()) {
  StartNewcomers();
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    Component* component = components[i].Get();
    // One whose object has gone inactive and that has not yet been told, as in a scene let go of over frames, waits.
    if (component->running && component->started && component->object->IsActive() &&
        (!held || &component->object->GetScene() != held)) {
      component->Call(moment);
    }
  }
  std::erase_if(components, [stage](const Ref<Component>& component) {
    const bool leaves = !component->running || (component->idleStages & stage) != 0;
    if (leaves) component->listedStages &= ~stage;
    return leaves;
  });
  StartNewcomers();
}

void ComponentLoop::DestroyLater(SceneObject& object, float seconds) { doomed.push_back({&object, seconds}); }

void ComponentLoop::EndFrame(float deltaTime) {
  for (auto& entry : std::exchange(doomed, {})) {
    if (!entry.object) continue;
    if (entry.secondsLeft <= 0) {
      entry.object->Destroy();
    } else {
      doomed.push_back({entry.object, entry.secondsLeft - deltaTime});
    }
  }
  StartNewcomers();
  while (!graveyard.empty()) std::exchange(graveyard, {}).clear();
}

void ComponentLoop::FreeDestroyed() {
  // The lists let go of a component that no longer runs at their next pass; one that runs again is listed again.
  const auto letGo = [](Components& components, Component::Stage stage) {
    std::erase_if(components, [stage](const Ref<Component>& component) {
      if (component->running) return false;
      component->listedStages &= ~stage;
      return true;
    });
  };
  std::erase_if(newcomers, [](const Ref<Component>& component) { return !component->running; });
  letGo(fixedUpdates, Component::FIXED_UPDATE);
  letGo(updates, Component::UPDATE);
  letGo(lateUpdates, Component::LATE_UPDATE);
  while (!graveyard.empty()) std::exchange(graveyard, {}).clear();
}

}  // namespace velmora::engine
