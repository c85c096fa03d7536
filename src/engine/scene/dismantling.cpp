#include "engine/scene/dismantling.h"

#include "engine/scene/component.h"
#include "engine/scene/frame_budget.h"
#include "engine/scene/scene_object.h"

namespace velmora::engine {

Dismantling::Dismantling(SceneObject& object) : root(RefTo(&object)) {
  if (root->destroyed) {
    stage = Stage::Done;
    return;
  }
  // As Destroy begins: the tree goes inactive and its components are told, below, one at a time. Their routines stop
  // now, as each one's would as it is told, so that none of them goes on in the frames between.
  root->destroyed = true;
  if (!root->active) return;
  root->SpreadActivity(false, affected);
  for (const auto& component : affected) component->CreateIfActive();
  for (const auto& component : affected) component->StopAllRoutines();
}

Dismantling::~Dismantling() {
  // Abandoned halfway, it ends as Destroy would, at once.
  FrameBudget whole = FrameBudget::Unlimited();
  if (Destroy(whole)) Free(whole);
}

bool Dismantling::Destroy(FrameBudget& budget) {
  if (stage == Stage::Disabling) {
    if (!Disable(budget)) return false;
    affected.clear();
    Collect(budget);
    for (const auto& each : objects) each->destroyed = true;
    stage = Stage::Destroying;
  }
  if (stage == Stage::Destroying) {
    if (!DestroyEach(budget)) return false;
    // The hooks may have added children, or rescued some.
    Collect(budget);
    object = 0;
    stage = Stage::Expiring;
  }
  if (stage == Stage::Expiring) {
    if (!Expire(budget)) return false;
    root->LeaveParent();
    object = 0;
    componentsDone = false;
    stage = Stage::Freeing;
  }
  return true;
}

void Dismantling::Collect(FrameBudget& budget) {
  objects.clear();
  root->CollectSubtree(objects);
  budget.Pay(COLLECT_SECONDS_PER_OBJECT * static_cast<double>(objects.size()));
}

bool Dismantling::Disable(FrameBudget& budget) {
  while (disabled < affected.size()) {
    if (budget.IsSpent()) return false;
    affected[disabled++]->RefreshEnabled();
    budget.Pay(DISABLE_SECONDS_PER_COMPONENT);
  }
  return true;
}

bool Dismantling::DestroyEach(FrameBudget& budget) {
  for (; object < objects.size(); ++object) {
    // Its components as they stand when it is reached, as Destroy takes them.
    if (component == 0) components = objects[object]->components;
    while (component < components.size()) {
      if (budget.IsSpent()) return false;
      components[component++]->NotifyDestroyed();
      budget.Pay(DESTROY_SECONDS_PER_COMPONENT);
    }
    components.clear();
    component = 0;
  }
  return true;
}

// Every component first, and then every object, as Destroy expires them.
bool Dismantling::Expire(FrameBudget& budget) {
  for (; !componentsDone && object < objects.size(); ++object) {
    if (budget.IsSpent()) return false;
    const auto parts = objects[object]->components;
    for (const auto& part : parts) part->Expire();
    budget.Pay(EXPIRE_SECONDS_PER_PART * static_cast<double>(parts.size()));
  }
  if (!std::exchange(componentsDone, true)) object = 0;
  for (; object < objects.size(); ++object) {
    if (budget.IsSpent()) return false;
    objects[object]->Expire();
    budget.Pay(EXPIRE_SECONDS_PER_PART);
  }
  return true;
}

bool Dismantling::Free(FrameBudget& budget) {
  if (stage == Stage::Done) return true;
  if (stage != Stage::Freeing) return false;
  // The components first, in the tree's order, as each object frees its own before its children.
  for (; !componentsDone && object < objects.size(); ++object) {
    if (budget.IsSpent()) return false;
    SceneObject& each = *objects[object];
    each.graphic = nullptr;
    each.sorter = nullptr;
    each.group = nullptr;
    const auto parts = std::exchange(each.components, {});
    budget.Pay(FREE_SECONDS_PER_COMPONENT * static_cast<double>(parts.size()));
  }
  componentsDone = true;
  // Then the objects from the last: each one's children are freed before it.
  while (!objects.empty()) {
    if (budget.IsSpent()) return false;
    objects.back()->children.clear();
    objects.pop_back();
    budget.Pay(FREE_SECONDS_PER_OBJECT);
  }
  stage = Stage::Done;
  return true;
}

}  // namespace velmora::engine
