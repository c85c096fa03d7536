/*
 * Flattens the scene's tree into a list of items in drawing order, which HitTest then searches
 * from its end. Gather lays the tree out as an array, Visit walks it, Enter works out what an
 * object inherits from its parent, and Add makes the items. Groups are sorted by themselves on the
 * way, and SortFrom puts the whole list in order at the end. BuildHidden does the same for a
 * single object, entering its parents first.
 */
#include "engine/render/draw_list.h"

#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/render/viewport.h"
#include "engine/scene/tree_shape.h"

namespace velmora::engine {
namespace {

// A control with a size of its own is touched by that; a world sprite by its picture.
Rect TouchArea(const DrawItem& item) {
  return item.graphic && item.rect.IsEmpty() ? item.graphic->Bounds(item.rect) : item.rect;
}

bool ShapeContains(HitShape shape, const Rect& area, Vector2 point) {
  if (area.IsEmpty() || !area.Contains(point)) return false;
  // Both distances run from 0 at the centre to 1 at the edge. For the hexagon, x may reach 1 at
  // mid-height but only 0.5 at the top and bottom, so its points lie left and right.
  const float x = std::abs(point.x - area.Center().x) * 2 / area.Width();
  const float y = std::abs(point.y - area.Center().y) * 2 / area.Height();
  if (shape == HitShape::Circle) return x * x + y * y <= 1;
  return shape != HitShape::Hexagon || x + y / 2 <= 1;
}

}  // namespace

Rect DrawItem::VisibleRect() const { return toScreen.Bounds(TouchArea(*this)).Intersection(clip); }

bool DrawItem::IsHitBy(Vector2 screenPoint) const {
  // A transform with a determinant of 0 has no inverse, so this must come before the next line.
  if (!takesTaps || !clip.Contains(screenPoint) || toScreen.Determinant() == 0) return false;
  const Vector2 local = toScreen.Inverse().Point(screenPoint);
  return ShapeContains(object->hitShape, TouchArea(*this), local) && (!graphic || graphic->IsSolidAt(local));
}

void DrawList::Build(const std::vector<SceneObject*>& roots, const Viewport& viewport) {
  items.clear();
  shown.clear();
  canvasToScreen = viewport.CanvasToScreen();
  cullingMask = viewport.MainCamera() ? viewport.MainCamera()->CullingMask() : ~0u;
  DrawItem world;
  world.toScreen = viewport.WorldToScreen();
  world.clip = viewport.ScreenRect();
  // The gathered tree holds plain pointers to objects and is used again only while the shape's
  // version and the roots are the same.
  if (treeShape != TreeShapeVersion() || treeRoots != roots) {
    tree.clear();
    for (SceneObject* root : roots) Gather(*root);
    treeRoots = roots;
    treeShape = TreeShapeVersion();
  }
  for (size_t node = 0; node < tree.size(); node = tree[node].end) {
    SceneObject* root = tree[node].object;
    if (!root->active) continue;
    // A closed screen whose scene stays loaded puts nothing on the screen, and is not shown.
    const size_t before = items.size();
    Visit(node, world, false, false);
    if (items.size() > before) shown.push_back(root);
  }
  SortFrom(0);
}

void DrawList::BuildHidden(SceneObject& hidden, const Viewport& viewport, const Camera* camera) {
  items.clear();
  shown.clear();
  // The tree gathered below holds the hidden object alone, so the roots and version are cleared
  // too, or the next Build could take it for its own.
  tree.clear();
  treeRoots.clear();
  treeShape = 0;
  canvasToScreen = viewport.CanvasToScreen();
  if (!camera) camera = viewport.MainCamera();
  cullingMask = camera ? camera->CullingMask() : ~0u;
  DrawItem state;
  state.toScreen = camera ? viewport.WorldToScreen(*camera) : viewport.WorldToScreen();
  state.clip = viewport.ScreenRect();
  // Parents are collected from the nearest up and entered from the top down, so that transform,
  // tint, clip and the rest are inherited as in Visit. They add no items, and whether they are
  // active is not asked; one that Enter refuses leaves the list empty.
  std::vector<const SceneObject*> above;
  for (const SceneObject* parent = hidden.parent; parent; parent = parent->parent) above.push_back(parent);
  bool inCanvas = false;
  for (auto parent = above.rbegin(); parent != above.rend(); ++parent) {
    // Enter reads the parent's state while it writes the new one, so it is given a copy.
    const DrawItem around = state;
    const Sorter* sorter = nullptr;
    SortKey key;
    if (!Enter(**parent, around, inCanvas, state, sorter, key)) return;
    inCanvas = inCanvas || (sorter && sorter->IsCanvas());
  }
  Gather(hidden, true);
  Visit(0, state, inCanvas, false);
  SortFrom(0);
}

// Objects lie parent first, and `end` is one past the last descendant, so going to it skips a
// subtree. A root with children A, which has one child, and B gets the ends 4, 3, 3, 4. With
// `asShown`, the object is taken whether or not it is active, and its descendants go by
// `activeSelf`.
void DrawList::Gather(SceneObject& object, bool asShown) {
  const size_t node = tree.size();
  tree.push_back({&object, 0});
  if (asShown || object.active) {
    for (const auto& child : object.children) {
      if (asShown ? child->activeSelf : child->active) Gather(*child, asShown);
    }
  }
  tree[node].end = tree.size();
}

// Works out one object's state from its parent's; false leaves out the object and all beneath it.
// `key` is where the object itself is sorted, while `state.key` is what its contents start from.
bool DrawList::Enter(const SceneObject& object, const DrawItem& around, bool inCanvas, DrawItem& state,
                     const Sorter*& sorter, SortKey& key) const {
  // Objects on layer 0 are drawn whatever the mask says; layer 3 needs bit 3 set.
  if (object.cullingLayer != 0 && (cullingMask >> object.cullingLayer & 1) == 0) return false;
  sorter = object.sorter;
  const bool isCanvas = sorter && sorter->IsCanvas();
  // A disabled canvas hides all it holds, while a disabled group merely stops grouping and its
  // contents are sorted with the rest.
  if (sorter && !sorter->IsEnabled()) {
    if (isCanvas) return false;
    sorter = nullptr;
  }

  state = around;
  state.object = const_cast<SceneObject*>(&object);
  state.rect = object.SettledRect();
  state.tint = around.tint * object.tint * object.pose.tint;
  state.takesTaps = around.takesTaps && object.blocksTaps;
  state.keepsPictures = around.keepsPictures || object.keepsPictures;
  if (object.material != Material::Default) state.material = object.material;
  // Only an outermost screen canvas leaves its parent's transform behind; a canvas within another
  // is placed like any other object.
  if (isCanvas && !inCanvas && sorter->IsScreenCanvas()) {
    state.toScreen = canvasToScreen;
    state.key.layer = SortingLayer::UI;
  } else {
    state.toScreen = around.toScreen * object.SettledTransform();
  }
  if (object.clips) state.clip = around.clip.Intersection(state.toScreen.Bounds(state.rect));
  if (state.clip.IsEmpty()) return false;

  // What a picture holds, a word on a sign or a badge on a panel, is drawn in the picture's place unless it names its
  // own.
  const Graphic* own = object.graphic && object.graphic->IsEnabled() ? object.graphic : nullptr;
  const Sortable* placed = sorter ? static_cast<const Sortable*>(sorter) : own;
  key = placed ? placed->KeyWithin(state.key, state.toScreen.origin.y) : state.key;
  // A group's contents start from a blank key, as they are first sorted among themselves and moved
  // to the group's place afterwards.
  state.key = sorter && !isCanvas ? SortKey{} : key;
  return true;
}

void DrawList::Visit(size_t node, const DrawItem& around, bool inCanvas, bool underReceiver) {
  SceneObject& object = *tree[node].object;
  DrawItem state;
  const Sorter* sorter = nullptr;
  SortKey key;
  if (!Enter(object, around, inCanvas, state, sorter, key)) return;
  const bool isCanvas = sorter && sorter->IsCanvas();
  const bool isGroup = sorter && !isCanvas;
  const size_t first = items.size();
  const bool inWorld = !inCanvas && !isCanvas;
  // In the world, the pictures beneath an object that takes the pointer are touched on its behalf;
  // within a canvas this does not carry down.
  underReceiver = inWorld && (underReceiver || object.takesPointer);
  Add(state, underReceiver);
  for (size_t child = node + 1; child < tree[node].end; child = tree[child].end) {
    Visit(child, state, inCanvas || isCanvas, underReceiver);
  }
  if (isGroup) {
    // This must come before the keys are overwritten: once they are alike, only the items' order
    // in the list tells them apart, and later sorts keep it.
    SortFrom(first);
    // What inside names a layer in front of the group's is drawn on that layer, where the group stands: a figure's
    // bar or its numbers stay in sight over the figures in front of it.
    for (size_t i = first; i < items.size(); ++i) {
      SortKey& inner = items[i].key;
      inner = inner.layer > key.layer ? SortKey{inner.layer, inner.order, key.depth} : key;
    }
  }
}

void DrawList::Add(const DrawItem& state, bool touchedByPicture) {
  const SceneObject& object = *state.object;
  const Graphic* graphic = object.graphic && object.graphic->IsEnabled() ? object.graphic : nullptr;
  // An object without a picture still gets an item if it takes the pointer, so that HitTest can
  // find it.
  if (!graphic && !object.takesPointer) return;
  if (!state.toScreen.Bounds(object.VisibleBounds()).Overlaps(state.clip)) return;
  DrawItem& item = items.emplace_back(state);
  item.graphic = graphic;
  // `graphic` may be null here only where `takesPointer` is true, which ends the test before it is
  // used.
  item.takesTaps = state.takesTaps && (object.takesPointer || touchedByPicture || graphic->BlocksTaps());
  if (!graphic) return;
  if (graphic->GetMaterial() != Material::Default) item.material = graphic->GetMaterial();
  // An object with a sorter keeps the key that Enter gave it.
  if (!object.sorter) item.key = graphic->KeyWithin(state.key, state.toScreen.origin.y);
  if (!graphic->SortsByY()) return;
  const std::vector<float> strips = graphic->Strips();
  if (strips.empty()) return;
  // The copy must be made before pop_back, which destroys what `item` refers to. One item for each
  // strip then takes its place, with a depth from its own height: strips at 300 and 340 on the
  // screen get -300 and -340, so other things can be sorted between them.
  DrawItem strip = item;
  items.pop_back();
  for (const float y : strips) {
    ++strip.strip;
    strip.key.depth = -strip.toScreen.Point({0, y}).y;
    items.push_back(strip);
  }
}

void DrawList::SortFrom(size_t first) {
  const auto begin = items.begin() + static_cast<ptrdiff_t>(first);
  if (std::ranges::is_sorted(begin, items.end(), {}, &DrawItem::key)) return;
  // Items are large, so their keys are sorted and they are moved once.
  std::vector<std::pair<SortKey, size_t>> order;
  order.reserve(items.size() - first);
  // The index breaks ties, so items with equal keys stay in the order they were added.
  for (size_t i = first; i < items.size(); ++i) order.emplace_back(items[i].key, i - first);
  std::sort(order.begin(), order.end());
  // The items are copied out first, since the next line writes over the range it would otherwise
  // read from.
  const std::vector<DrawItem> unsorted(begin, items.end());
  std::ranges::transform(order, begin, [&unsorted](const auto& entry) { return unsorted[entry.second]; });
}

SceneObject* DrawList::HitTest(Vector2 screenPoint) const {
  // Later items lie over earlier ones, so the first hit from the end is the topmost.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (item->IsHitBy(screenPoint)) return item->object;
  }
  return nullptr;
}

}  // namespace velmora::engine
