/*
 * Makes a tree of objects from a template: creates objects and components, binds their fields,
 * injects, spreads activity, then creates and enables the components it reached. Make and Clone do
 * this in one go, while BuildSomeInto and FinishSome do it in slices, keeping their place in
 * members and returning false until they are through. Building must be complete before finishing
 * starts, since finishing works from the list of components that building collects.
 */
#include "engine/templates/instantiation.h"

#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "engine/scene/tree_shape.h"
#include "engine/templates/component_registry.h"

namespace velmora::engine {

namespace {

// Takes the step for each of the components from next on, paying the share of each, until the budget is spent;
// next is where the following call goes on. Returns whether all of them have had it.
bool StepEach(const std::vector<Ref<Component>>& components, size_t& next, FrameBudget& budget, double share,
              void (Component::*step)()) {
  for (; next < components.size(); ++next) {
    // Asked before a step and not after it, so a budget spent on the last component still returns
    // true.
    if (budget.IsSpent()) return false;
    ((*components[next]).*step)();
    budget.Pay(share);
  }
  return true;
}

}  // namespace

Instantiation::Instantiation(const TemplateRef& source, Container& container)
    : container(container), instance(MakeRef<TemplateInstance>()) {
  if (!source) throw std::invalid_argument("There is no template to instantiate");
  instance->source = source;
  // One slot for each node, filled by spec.index as the objects are made.
  instance->objects.resize(source->nodeCount);
}

SceneObject& Instantiation::Make(const TemplateRef& source, SceneObject& parent, Container& container) {
  Instantiation making(source, container);
  SceneObject& made = making.BuildUnder(source->root, parent);
  making.Finish();
  return made;
}

SceneObject& Instantiation::MakeHidden(const TemplateRef& source, SceneObject& parent, Container& container) {
  if (parent.IsActive())
    throw std::invalid_argument("Objects made hidden go under an object not shown: " + parent.Path());
  // Only built: Finish is not called, so injecting and enabling do not happen here.
  Instantiation making(source, container);
  return making.BuildUnder(source->root, parent);
}

SceneObject& Instantiation::Clone(const SceneObject& original, SceneObject& parent, Container& container) {
  if (!original.spec) throw std::invalid_argument("Only a template's object can be cloned: " + original.Path());
  Instantiation making(original.instance->source, container);
  // References that lead out of the copy go where the original's went.
  making.instance->objects = original.instance->objects;
  // Building overwrites the slots of the copied nodes, so references within the copy lead to the
  // new objects.
  SceneObject& made = making.BuildUnder(*original.spec, parent);
  // Binding may have set this from the template, and Finish reads it, so it goes between the two.
  made.activeSelf = true;
  making.Finish();
  return made;
}

SceneObject& Instantiation::BuildUnder(const NodeSpec& spec, SceneObject& parent) {
  if (parent.IsDestroyed()) throw std::invalid_argument("Nothing can be made under the destroyed " + parent.Path());
  const auto object = MakeRef<SceneObject>(parent.GetScene(), spec.name);
  parent.Adopt(object);
  Build(spec, *object);
  return *object;
}

void Instantiation::Build(const NodeSpec& spec, SceneObject& object) {
  const ScopeGuard entered = container.Enter();
  root = RefTo(&object);
  // The whole tree is created before anything is bound, because a field may refer to an element
  // that comes later.
  Create(spec, object);
  Bind(object);
}

void Instantiation::Create(const NodeSpec& spec, SceneObject& object) {
  CreateOne(spec, object);
  for (size_t i = 0; i < spec.children.size(); ++i) Create(spec.children[i], *object.children[i]);
}

// Leaves the children linked but bare, without spec or components; each gets its own call later.
void Instantiation::CreateOne(const NodeSpec& spec, SceneObject& object) {
  object.spec = &spec;
  object.instance = instance;
  instance->objects[spec.index] = &object;
  for (const auto& part : spec.components) object.Attach(components.emplace_back(part.type->create()));
  TreeShapeChanged();
  object.children.reserve(spec.children.size());
  for (const auto& childSpec : spec.children) {
    const auto& child = object.children.emplace_back(MakeRef<SceneObject>(object.GetScene(), childSpec.name));
    child->parent = &object;
  }
}

void Instantiation::Bind(SceneObject& object) {
  BindOne(object);
  for (const auto& child : object.children) Bind(*child);
}

void Instantiation::BindOne(SceneObject& object) {
  const NodeSpec& spec = *object.spec;
  // Shared by the binders of the object and its components, and reported only after the last of
  // them.
  uint64_t claimed = 0;
  Binder own(*instance, spec, nullptr, claimed);
  if (!spec.attributes.empty()) object.Bind(own);
  for (size_t i = 0; i < spec.components.size(); ++i) {
    Binder binder(*instance, spec, &spec.components[i], claimed);
    binder("enabled", object.components[i]->enabled);
    RunGuarded([&] { object.components[i]->Bind(binder); });
  }
  Binder::ReportUnclaimed(spec, claimed);
}

// Call it with the same object until it returns true. The first call, known by the missing root,
// sets up the stack; later ones go on from there.
bool Instantiation::BuildSomeInto(SceneObject& object, FrameBudget& budget) {
  const ScopeGuard entered = container.Enter();
  if (!root) {
    root = RefTo(&object);
    object.spec = &instance->source->root;
    toMake.push_back(&object);
    made.reserve(instance->source->nodeCount);
  }
  // Made in the order of a walk of the tree, as Create makes them, so that their components come in the same order.
  while (!toMake.empty()) {
    SceneObject& next = *toMake.back();
    toMake.pop_back();
    CreateOne(*next.spec, next);
    made.push_back(&next);
    // Pushed in reverse so that the first child is popped first, and its descendants come before
    // the second child.
    for (size_t i = next.children.size(); i-- > 0;) {
      next.children[i]->spec = &next.spec->children[i];
      toMake.push_back(next.children[i].Get());
    }
    budget.Pay(MAKE_SECONDS_PER_OBJECT);
    // False even when the stack has just emptied, as binding is still to be done.
    if (budget.IsSpent()) return false;
  }
  while (bound < made.size()) {
    BindOne(*made[bound++]);
    budget.Pay(BIND_SECONDS_PER_OBJECT);
    if (budget.IsSpent()) return bound == made.size();
  }
  return true;
}

// An object counts once when made and once when bound: with 10 nodes, 10 made and 5 bound give 15
// / 20 = 0.75.
float Instantiation::BuildProgress() const {
  const auto total = static_cast<float>(instance->source->nodeCount);
  return total == 0 ? 1 : (static_cast<float>(made.size()) + static_cast<float>(bound)) / (2 * total);
}

void Instantiation::Finish() {
  FrameBudget whole = FrameBudget::Unlimited();
  FinishSome(whole);
}

// The stages follow one another, so one call can pass through several. Once Done, further calls
// return true and do nothing.
bool Instantiation::FinishSome(FrameBudget& budget) {
  // As Finish injects them all, and then the root's activity, as RefreshActivity spreads it, creates every component
  // that it reaches and then enables them.
  if (finishing == Finishing::Injecting) {
    for (; injected < components.size(); ++injected) {
      // The first component is injected even on a spent budget, so the stage makes a start.
      if (injected > 0 && budget.IsSpent()) return false;
      // A component may have been destroyed since it was built, for instance between two slices.
      if (!components[injected]->destroyed) components[injected]->NotifyInjected();
      budget.Pay(INJECT_SECONDS_PER_COMPONENT);
    }
    finishing = Finishing::Spreading;
  }
  if (finishing == Finishing::Spreading) {
    if (budget.IsSpent()) return false;
    root->InvalidateLayout();
    const SceneObject* parent = root->parent;
    const bool shouldBeActive = root->activeSelf && !root->destroyed && (!parent || parent->active);
    // Done in one piece, filling the list for the next two stages. If the activity is already
    // right, the list stays empty and they pass at once.
    if (root->active != shouldBeActive) root->SpreadActivity(shouldBeActive, affected);
    budget.Pay(SPREAD_SECONDS_PER_COMPONENT * static_cast<double>(components.size()));
    finishing = Finishing::Creating;
  }
  if (finishing == Finishing::Creating) {
    if (!StepEach(affected, created, budget, CREATE_SECONDS_PER_COMPONENT, &Component::CreateIfActive)) return false;
    finishing = Finishing::Enabling;
  }
  if (finishing == Finishing::Enabling) {
    // Starts only after all affected components have had their creation step, so none is enabled
    // ahead of another's creation.
    if (!StepEach(affected, enabled, budget, ENABLE_SECONDS_PER_COMPONENT, &Component::RefreshEnabled)) return false;
    affected.clear();
    finishing = Finishing::Done;
  }
  return true;
}

}  // namespace velmora::engine
