#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/ownership/weak.h"
#include "engine/geometry/affine.h"
#include "engine/render/material.h"

namespace velmora::engine {

class Binder;
class Component;
class Engine;
class Graphic;
class LayoutGroup;
class Scene;
class SceneObject;
class Sorter;
struct NodeSpec;
struct TemplateInstance;

// A parameter that takes an object, or any component in place of its object.
class ObjectRef {
 public:
  ObjectRef(SceneObject& object) : object(&object) {}
  ObjectRef(const Component& component);
  template <class T>
  ObjectRef(T* target) : ObjectRef(Weak<T>(target)) {}
  template <class T>
  ObjectRef(const Weak<T>& target) : ObjectRef(*target) {}

  SceneObject& operator*() const { return *object; }
  SceneObject* operator->() const { return object; }

 private:
  SceneObject* object;
};

// How one side of an object gets its length.
enum class Sizing {
  // Containers and texts take the room they are offered; pictures keep their own size.
  Auto,
  Fixed,
  // As long as the content needs.
  Fit,
  // As long as the parent allows.
  Fill,
};

// What an object asks of layout.
struct LayoutRules {
  std::array<Sizing, 2> sizing{Sizing::Auto, Sizing::Auto};
  Vector2 minSize{0, 0};
  Vector2 maxSize{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  // Its share of the spare room in a row or column.
  float grow = 0;
  // Width over height; 0 for none.
  float aspect = 0;
  // Placed by its anchors, even inside a row, column or grid.
  bool floating = false;

  Sizing& On(Axis axis) { return sizing[static_cast<size_t>(axis)]; }
  Sizing On(Axis axis) const { return sizing[static_cast<size_t>(axis)]; }
};

// What animation adds on top of an object's own transform and look, so that it never fights code or layout.
struct Pose {
  Vector2 offset{0, 0};
  float rotation = 0;
  Vector2 scale{1, 1};
  Color tint = Color::WHITE;
};

VELMORA_ENUM(HitShape, Rectangle, Circle, Hexagon);

// Named colours that replace a sprite's `var(--name, #default)`.
using Palette = std::vector<std::pair<std::string, Color>>;

enum class Search { ActiveOnly, IncludeInactive };

// A node of a scene: a name, a transform with a rectangle, and components. y points up everywhere.
// Reading a size or a position first brings layout up to date, so there is never a need to force it.
class SceneObject final : public Tracked {
 public:
  // Objects come from templates or from CreateChild.
  SceneObject(Scene& scene, std::string name);
  ~SceneObject() override;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  // "Scene/Parent/Name"
  std::string Path() const;
  const std::string& Tag() const { return tag; }
  Scene& GetScene() const { return *scene; }
  Engine& GetEngine() const;

  // Active itself, and so are all of its ancestors.
  bool IsActive() const { return active; }
  bool IsActiveSelf() const { return activeSelf; }
  void SetActive(bool value);

  // Takes effect at once; the memory stays valid until the frame ends.
  void Destroy();
  // Scaled seconds; 0 means at the end of this frame.
  void DestroyAfter(float seconds);
  void DestroyChildren();
  bool IsDestroyed() const { return destroyed; }

  // Empty for a scene's root.
  Weak<SceneObject> Parent() const { return parent; }
  // Keeps the local transform.
  void SetParent(ObjectRef newParent);
  // Keeps the position and size on screen.
  void MoveUnder(ObjectRef newParent);
  std::vector<Weak<SceneObject>> Children() const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  Weak<SceneObject> Child(int index) const { return children.at(static_cast<size_t>(index)); }
  bool IsWithin(const SceneObject& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
  Weak<SceneObject> CreateChild(std::string childName);
  // "Name" finds the nearest descendant of that name, active or not; "A/B" then looks for B inside A.
  Weak<SceneObject> Find(std::string_view path) const;

  // T is a component class or an interface. The result is empty when there is none.
  template <class T>
  Weak<T> Get() const {
    return static_cast<T*>(FindComponent(&CastTo<T>));
  }
  // These three include the object itself. Children are searched depth first, in sibling order.
  template <class T>
  Weak<T> GetInParents() const {
    for (const SceneObject* object = this; object; object = object->parent) {
      if (auto found = object->Get<T>()) return found;
    }
    return {};
  }
  template <class T>
  Weak<T> GetInChildren(Search search = Search::IncludeInactive) const {
    const auto found = FindComponents(&CastTo<T>, search, 1);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
  }
  template <class T>
  std::vector<Weak<T>> GetAllInChildren(Search search = Search::IncludeInactive) const {
    std::vector<Weak<T>> all;
    for (void* found : FindComponents(&CastTo<T>, search, SIZE_MAX)) all.emplace_back(static_cast<T*>(found));
    return all;
  }
  template <class T>
  Weak<T> Add() {
    return static_cast<T*>(AddComponent([]() -> Ref<Component> { return MakeRef<T>(); }));
  }
  // The one it has, or else a new one: for a component that code adds where a template may have put it already.
  template <class T>
  Weak<T> GetOrAdd() {
    const auto found = Get<T>();
    return found ? found : Add<T>();
  }
  const std::vector<Ref<Component>>& Components() const { return components; }
  // Calls the handler of that name on the components of this object, or else of the nearest ancestor that has one.
  bool Send(std::string_view handler, std::string_view argument = {});

  // From the anchor to the pivot. Outside UI it equals the local position.
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 value) { anchoredPosition = value; }
  // From the parent's pivot to this one's.
  Vector2 LocalPosition() const;
  void SetLocalPosition(Vector2 value);
  // UI has world positions too: a screen canvas lies across the camera's view.
  Vector2 WorldPosition() const { return LocalToWorld().origin; }
  void SetWorldPosition(Vector2 value);
  // Degrees, counter-clockwise.
  float Rotation() const { return rotation; }
  void SetRotation(float degrees) { rotation = degrees; }
  Vector2 Scale() const { return scale; }
  void SetScale(Vector2 value) { scale = value; }
  void SetScale(float value) { scale = {value, value}; }
  Affine LocalToWorld() const;
  Vector2 ToWorld(Vector2 local) const { return LocalToWorld().Point(local); }
  Vector2 FromWorld(Vector2 world) const { return LocalToWorld().Inverse().Point(world); }
  // Screen points are in reference units from the bottom left.
  Affine LocalToScreen() const;
  Vector2 FromScreen(Vector2 screen) const { return LocalToScreen().Inverse().Point(screen); }
  Vector2 ScreenPosition() const { return LocalToScreen().origin; }

  Vector2 Size() const;
  void SetSize(Vector2 value);
  void SetWidth(float value) { SetLength(Axis::X, value); }
  void SetHeight(float value) { SetLength(Axis::Y, value); }
  void SetSizing(Axis axis, Sizing value);
  // Around the pivot.
  Rect LocalRect() const;
  // These use the picture's bounds for a world sprite, which has no rectangle of its own.
  Rect WorldRect() const;
  Rect ScreenRect() const;
  Vector2 Pivot() const { return pivot; }
  void SetPivot(Vector2 value) { pivot = value; }
  Vector2 AnchorMin() const { return anchorMin; }
  Vector2 AnchorMax() const { return anchorMax; }
  // Where the two differ, the object stretches with its parent, and its size delta is what it adds to that.
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vector2 value);
  const LayoutRules& Rules() const { return rules; }
  void SetRules(const LayoutRules& value);
  // For a component whose content changed size.
  void InvalidateLayout();

  // These apply to the object and everything under it.
  float Alpha() const { return tint.a; }
  void SetAlpha(float value) { tint.a = value; }
  Color Tint() const { return tint; }
  // Leaves the alpha as it is.
  void SetTint(Color value) { tint = {value.r, value.g, value.b, tint.a}; }
  Material GetMaterial() const { return material; }
  void SetMaterial(Material value) { material = value; }
  // From the nearest palette, upward from here, that has the name.
  std::optional<Color> PaletteColor(const std::string& colorName) const;
  void SetClipping(bool value) { clips = value; }
  bool IsClipping() const { return clips; }
  // When off, taps go through to whatever is behind.
  void SetBlocksTaps(bool value) { blocksTaps = value; }
  // When off, every control inside behaves as disabled.
  void SetInteractable(bool value) { interactable = value; }
  bool IsInteractable() const { return interactable && (!parent || parent->IsInteractable()); }

  Pose pose;
  HitShape hitShape = HitShape::Rectangle;

 private:
  friend class Component;
  friend class Dismantling;
  friend class DrawList;
  friend class Instantiation;
  friend class Layout;
  friend class Scene;

  using Caster = void* (*)(Component*);
  template <class T>
  static void* CastTo(Component* component) {
    return dynamic_cast<T*>(component);
  }
  void* FindComponent(Caster cast) const;
  std::vector<void*> FindComponents(Caster cast, Search search, size_t limit) const;
  void CollectComponents(Caster cast, Search search, size_t limit, std::vector<void*>& found) const;
  Component* AddComponent(const std::function<Ref<Component>()>& create);
  void Attach(Ref<Component> component);
  void Detach(Component& component);
  void TakeRoleOf(Component& component);

  void Bind(Binder& b);
  void BindPlacement(Binder& b);
  void BindLength(Binder& b, Axis axis, std::string_view attribute);
  void Pin(Axis axis, std::optional<float> low, std::optional<float> high);

  void Adopt(Ref<SceneObject> child);
  void LeaveParent();
  void SetScene(Scene& value);
  void RefreshActivity();
  void SpreadActivity(bool value, std::vector<Ref<Component>>& affected);
  void CollectSubtree(std::vector<Ref<SceneObject>>& objects);

  void SetLength(Axis axis, float value);
  void UpdateLayout() const;
  bool FillsScreen() const;
  Vector2 AnchorPoint() const;
  Rect SettledRect() const { return {-size * pivot, size - size * pivot}; }
  Rect VisibleBounds() const;
  Affine SettledTransform() const;

  Scene* scene;
  SceneObject* parent = nullptr;
  std::vector<Ref<SceneObject>> children;
  std::vector<Ref<Component>> components;
  // The components that drawing, layout and input ask for every frame.
  Graphic* graphic = nullptr;
  Sorter* sorter = nullptr;
  LayoutGroup* group = nullptr;
  bool takesPointer = false;

  bool activeSelf = true;
  bool active = false;
  bool destroyed = false;
  bool clips = false;
  bool blocksTaps = true;
  // Its pictures and those of everything in it are kept once made, as those of a screen shown again and again are.
  bool keepsPictures = false;
  bool interactable = true;
  bool layoutDirty = true;
  int cullingLayer = 0;
  Material material = Material::Default;
  Color tint = Color::WHITE;

  Vector2 anchoredPosition{0, 0};
  float rotation = 0;
  Vector2 scale{1, 1};
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{0, 0};
  Vector2 size{0, 0};
  LayoutRules rules;
  std::optional<float> measuredWidth;
  // The width that was offered, and the height it led to.
  std::optional<Vector2> measuredHeight;

  std::string name;
  std::string tag;
  Palette palette;
  // Where the object came from, for cloning.
  const NodeSpec* spec = nullptr;
  Ref<TemplateInstance> instance;
};

}  // namespace velmora::engine
