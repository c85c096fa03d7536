/*
 * Keeps a scene's tree of objects consistent while code moves, hides, destroys and extends it.
 * Parents own their children and components through Refs, while a child points back with a plain
 * pointer that Adopt sets and LeaveParent clears. Changes to the tree end in RefreshActivity where
 * activity may change, which settles the flags of a whole subtree before it lets any component
 * react. Changes of structure or activity also advance one shared counter, by which a reader can
 * tell that the tree is no longer as it was.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <stdexcept>

#include "core/async/frame_loop.h"
#include "core/di/container.h"
#include "engine/engine.h"
#include "engine/input/pointer_handlers.h"
#include "engine/layout/layout_groups.h"
#include "engine/render/graphic.h"
#include "engine/scene/component_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/tree_shape.h"
#include "engine/templates/binder.h"

namespace velmora::engine {

ObjectRef::ObjectRef(const Component& component) : object(&component.Object()) {}

namespace {

// Objects live on the main thread, but a test or a benchmark may run engines on others.
std::atomic<uint64_t> treeShape = 1;

}  // namespace

// Relaxed order is enough for the count itself, but it makes no other memory visible between
// threads. The count starts at 1, so a reader that remembers 0 sees a change at first.
uint64_t TreeShapeVersion() { return treeShape.load(std::memory_order_relaxed); }
void TreeShapeChanged() { treeShape.fetch_add(1, std::memory_order_relaxed); }

// Starts with activeSelf true but active false, until RefreshActivity is called on it or on an
// ancestor.
SceneObject::SceneObject(Scene& scene, std::string name) : scene(&scene), name(std::move(name)) {}

SceneObject::~SceneObject() { TreeShapeChanged(); }

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

Engine& SceneObject::GetEngine() const { return scene->GetEngine(); }

void SceneObject::SetActive(bool value) {
  if (activeSelf == value || destroyed) return;
  activeSelf = value;
  if (parent) parent->InvalidateLayout();
  RefreshActivity();
}

// Works in two passes, so that a component's hook sees the whole subtree already switched. The
// Refs in `affected` keep components alive when a hook removes some of them.
void SceneObject::RefreshActivity() {
  const bool shouldBeActive = activeSelf && !destroyed && (!parent || parent->active);
  if (active == shouldBeActive) return;
  std::vector<Ref<Component>> affected;
  SpreadActivity(shouldBeActive, affected);
  for (const auto& component : affected) component->CreateIfActive();
  for (const auto& component : affected) component->RefreshEnabled();
}

void SceneObject::SpreadActivity(bool value, std::vector<Ref<Component>>& affected) {
  active = value;
  TreeShapeChanged();
  affected.insert(affected.end(), components.begin(), components.end());
  for (const auto& child : children) {
    // A child that is off itself already has active false, as does everything under it, so its
    // branch is left out in both directions.
    if (child->activeSelf && !child->destroyed) child->SpreadActivity(value, affected);
  }
}

void SceneObject::CollectSubtree(std::vector<Ref<SceneObject>>& objects) {
  objects.push_back(RefTo(this));
  for (const auto& child : children) child->CollectSubtree(objects);
}

// Every hook runs before anything expires, so that a dying view can still reach its parts and its parent.
void SceneObject::Destroy() {
  if (destroyed) return;
  destroyed = true;
  // With `destroyed` set, this turns the whole subtree inactive, so components are disabled before
  // they hear of the destruction.
  RefreshActivity();
  std::vector<Ref<SceneObject>> objects;
  CollectSubtree(objects);
  // Marked before the first hook, so that a hook calling SetActive, SetParent or Destroy on any of
  // these objects does nothing.
  for (const auto& object : objects) object->destroyed = true;
  for (const auto& object : objects) {
    // Iterates over a copy, since a hook may change the object's components.
    for (const auto& component : std::vector(object->components)) component->NotifyDestroyed();
  }
  // The hooks may have added children, or rescued some.
  objects.clear();
  CollectSubtree(objects);
  for (const auto& object : objects) {
    for (const auto& component : std::vector(object->components)) component->Expire();
  }
  for (const auto& object : objects) object->Expire();
  // The front is this object, as CollectSubtree adds an object before its children; its own Refs
  // keep the rest of the subtree.
  GetEngine().Loop().FreeAtFrameEnd(objects.front());
  LeaveParent();
}

void SceneObject::DestroyAfter(float seconds) { GetEngine().Loop().DestroyLater(*this, seconds); }

void SceneObject::DestroyChildren() {
  // A copy, because each Destroy takes the child out of `children`.
  for (const auto& child : std::vector(children)) child->Destroy();
}

void SceneObject::LeaveParent() {
  if (!parent) return;
  parent->InvalidateLayout();
  TreeShapeChanged();
  // Erasing may drop the last Ref to this object, so a caller that goes on using it must hold one,
  // and nothing here may follow this line.
  std::erase(std::exchange(parent, nullptr)->children, this);
}

// Leaves the child's scene and activity to the caller, and expects it to have left its former
// parent.
void SceneObject::Adopt(Ref<SceneObject> child) {
  child->parent = this;
  children.push_back(std::move(child));
  TreeShapeChanged();
  InvalidateLayout();
}

void SceneObject::SetScene(Scene& value) {
  scene = &value;
  for (const auto& component : components) component->GetLifetime().MuteWith(value.Quiet());
  for (const auto& child : children) child->SetScene(value);
}

void SceneObject::SetParent(ObjectRef newParent) {
  if (destroyed || parent == &*newParent) return;
  // IsWithin counts the object itself, so that is refused too. A cycle would make walks up the
  // parents endless.
  if (newParent->IsWithin(*this)) throw std::logic_error("Cannot put " + Path() + " inside itself");
  const auto self = RefTo(this);
  LeaveParent();
  newParent->Adopt(self);
  if (scene != newParent->scene) SetScene(*newParent->scene);
  // Last, so that hooks find the new parent and scene in place.
  RefreshActivity();
}

Weak<SceneObject> SceneObject::CreateChild(std::string childName) {
  const auto child = MakeRef<SceneObject>(*scene, std::move(childName));
  Adopt(child);
  child->RefreshActivity();
  return child;
}

std::vector<Weak<SceneObject>> SceneObject::Children() const { return {children.begin(), children.end()}; }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
  if (!parent) return 0;
  return static_cast<int>(std::find(parent->children.begin(), parent->children.end(), this) - parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent) return;
  auto& siblings = parent->children;
  const auto self = RefTo(this);
  std::erase(siblings, this);
  // Clamped after the removal, so the index counts among the others: of A, B, C, moving A to 1
  // gives B, A, C, and any index above 2 puts it last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), self);
  TreeShapeChanged();
  parent->InvalidateLayout();
}

// Goes level by level, without this object itself. For "A/B", an A that holds no B does not end
// the search: the next A is tried.
Weak<SceneObject> SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (std::deque<const SceneObject*> open{this}; !open.empty(); open.pop_front()) {
    for (const auto& child : open.front()->children) {
      if (child->name == path.substr(0, slash)) {
        if (slash == path.npos) return child;
        if (auto inner = child->Find(path.substr(slash + 1))) return inner;
      }
      open.push_back(child.Get());
    }
  }
  return {};
}

// The result is a T* stored as void*, whose address may differ from the component's, so it must be
// cast back to that same T.
void* SceneObject::FindComponent(Caster cast) const {
  for (const auto& component : components) {
    if (void* found = cast(component.Get())) return found;
  }
  return nullptr;
}

std::vector<void*> SceneObject::FindComponents(Caster cast, Search search, size_t limit) const {
  std::vector<void*> found;
  CollectComponents(cast, search, limit, found);
  return found;
}

void SceneObject::CollectComponents(Caster cast, Search search, size_t limit, std::vector<void*>& found) const {
  // The limit is checked on entering an object, so one with two matches yields both even at a
  // limit of 1.
  if (found.size() >= limit || (search == Search::ActiveOnly && !active)) return;
  for (const auto& component : components) {
    if (void* match = cast(component.Get())) found.push_back(match);
  }
  for (const auto& child : children) child->CollectComponents(cast, search, limit, found);
}

Component* SceneObject::AddComponent(const std::function<Ref<Component>()>& create) {
  const Ref<Component> component = [&] {
    const ScopeGuard entered = scene->GetContainer().Enter();
    return create();
  }();
  // Attached before the hooks run, so that they can reach the object; the local Ref keeps the
  // component alive if one of them removes it.
  Attach(component);
  component->NotifyInjected();
  component->CreateIfActive();
  component->RefreshEnabled();
  return component.Get();
}

void SceneObject::Attach(Ref<Component> component) {
  component->object = this;
  component->GetLifetime().MuteWith(scene->Quiet());
  TakeRoleOf(*component);
  components.push_back(std::move(component));
  InvalidateLayout();
}

void SceneObject::Detach(Component& component) {
  std::erase(components, &component);
  // The cached pointers are rebuilt from the remaining components, or they could point to the one
  // just removed.
  graphic = nullptr;
  sorter = nullptr;
  group = nullptr;
  takesPointer = false;
  for (const auto& remaining : components) TakeRoleOf(*remaining);
  InvalidateLayout();
}

// Of two components with the same role the later one wins, which Detach repeats by going through
// them in order.
void SceneObject::TakeRoleOf(Component& component) {
  if (auto* asGraphic = dynamic_cast<Graphic*>(&component)) {
    graphic = asGraphic;
  } else if (auto* asSorter = dynamic_cast<Sorter*>(&component)) {
    sorter = asSorter;
  } else if (auto* asGroup = dynamic_cast<LayoutGroup*>(&component)) {
    group = asGroup;
  } else if (dynamic_cast<IPointerHandler*>(&component) || dynamic_cast<IDragHandler*>(&component)) {
    takesPointer = true;
  }
}

bool SceneObject::Send(std::string_view handler, std::string_view argument) {
  bool received = false;
  for (const auto& component : std::vector(components)) {
    // Every component here with the handler is called, until one of them destroys the object; the
    // parent is asked only when none had it.
    if (const auto call = Binder::FindHandler(*component, handler); call && !destroyed) {
      received = true;
      RunGuarded([&] { call(argument); });
    }
  }
  return received || (parent && parent->Send(handler, argument));
}

std::optional<Color> SceneObject::PaletteColor(const std::string& colorName) const {
  for (const auto& [known, color] : palette) {
    if (known == colorName) return color;
  }
  return parent ? parent->PaletteColor(colorName) : std::nullopt;
}

}  // namespace velmora::engine
