/*
 * Hands sizes down the tree: Resize stores an object's size, then lets its layout group arrange
 * the flowing children or works out a free size for each child itself. A free length comes from
 * the anchors and sizing rules where they settle it, and otherwise from measuring the content,
 * which recurses into the children and caches the result on each object. Groups call back into the
 * measuring methods and into Place, which leads to Resize again. Width is settled before height
 * throughout, because a height is measured for a given width.
 */
#include "engine/layout/layout.h"

#include "engine/engine.h"
#include "engine/layout/layout_groups.h"
#include "engine/render/graphic.h"
#include "engine/render/viewport.h"

namespace velmora::engine {
namespace {

// No UI is blown up this much: such an object holds things that are measured in world units.
constexpr float SMALLEST_WORLD_SCALE = 10;

}  // namespace

void Layout::Update(SceneObject& root) {
  // The root itself gets no room; children that fill the screen take the viewport's size in Resize
  // instead.
  if (root.layoutDirty) Resize(root, {0, 0});
}

void Layout::UpdateHidden(SceneObject& hidden) {
  // Whatever changed in it while it was not shown is laid out again.
  std::vector<SceneObject*> within{&hidden};
  while (!within.empty()) {
    SceneObject* object = within.back();
    within.pop_back();
    // Every descendant is marked, inactive ones too, because Resize stops at a clean object whose
    // size is unchanged and would not reach what lies below it.
    object->layoutDirty = true;
    for (const auto& child : object->children) within.push_back(child.Get());
  }
  Resize(hidden, hidden.FillsScreen() ? hidden.GetEngine().GetViewport().Size()
                 : hidden.parent      ? FreeSize(hidden, hidden.parent->Size())
                                      : Vector2{0, 0});
}

// Picks the size by the same three cases as UpdateHidden, but stores no size and places nothing.
Vector2 Layout::SizeWhileHidden(const SceneObject& object) {
  if (object.FillsScreen()) return object.GetEngine().GetViewport().Size();
  if (!object.parent) return {0, 0};
  // Measuring only fills the object's caches.
  return FreeSize(const_cast<SceneObject&>(object), object.parent->Size());
}

bool Layout::IsWorldThing(const SceneObject& object) {
  // A graphic settles the question alone; sorter and scale count only without one. The scale's
  // sign is ignored, so a mirrored -10 counts like 10.
  if (object.graphic) return !object.graphic->UsesRect();
  return (object.sorter && !object.sorter->IsCanvas()) || std::abs(object.scale.y) >= SMALLEST_WORLD_SCALE;
}

LayoutGroup* Layout::GroupOf(const SceneObject& object) {
  return object.group && object.group->IsEnabled() ? object.group : nullptr;
}

// An enabled group takes precedence: an object with both is measured by its group, and its graphic
// has no say in the size.
Graphic* Layout::SizedGraphicOf(const SceneObject& object) {
  return !GroupOf(object) && object.graphic && object.graphic->SizeKind() != GraphicSize::None ? object.graphic
                                                                                               : nullptr;
}

std::vector<SceneObject*> Layout::FlowingChildren(const SceneObject& parent) {
  std::vector<SceneObject*> flowing;
  for (const auto& child : parent.children) {
    if (child->activeSelf && !child->rules.floating) flowing.push_back(child.Get());
  }
  return flowing;
}

bool Layout::IsFlexible(const SceneObject& object, Axis axis) {
  if (!GroupOf(object) && IsWorldThing(object)) return false;
  const Graphic* graphic = SizedGraphicOf(object);
  return object.rules.On(axis) == Sizing::Auto && !(graphic && graphic->SizeKind() == GraphicSize::Picture);
}

float Layout::Limited(const SceneObject& object, Axis axis, float length) {
  // The minimum wins over the maximum: with limits 50 and 120, a length of 200 becomes 120 and one
  // of 30 becomes 50, but with a minimum of 50 and a maximum of 30 the result is 50.
  return std::max(Along(object.rules.minSize, axis), std::min(length, Along(object.rules.maxSize, axis)));
}

float Layout::PreferredWidth(SceneObject& object) {
  if (object.rules.On(Axis::X) == Sizing::Fixed) return object.sizeDelta.x;
  if (!object.measuredWidth) object.measuredWidth = Limited(object, Axis::X, ContentWidth(object));
  return *object.measuredWidth;
}

float Layout::PreferredHeight(SceneObject& object, float width) {
  if (object.rules.On(Axis::Y) == Sizing::Fixed) return object.sizeDelta.y;
  // The cache holds one pair, the width asked about in x and the height found for it in y. Another
  // width replaces it.
  if (!object.measuredHeight || object.measuredHeight->x != width) {
    object.measuredHeight = Vector2{width, Limited(object, Axis::Y, ContentHeight(object, width))};
  }
  return object.measuredHeight->y;
}

float Layout::ContentWidth(SceneObject& object) {
  // Only with equal vertical anchors is sizeDelta.y the whole height; otherwise it is added to a
  // share of the parent. A fixed height of 50 with an aspect of 2 gives a width of 100.
  const bool hasHeight = object.rules.On(Axis::Y) == Sizing::Fixed && object.anchorMin.y == object.anchorMax.y;
  if (hasHeight && object.rules.aspect > 0) return object.sizeDelta.y * object.rules.aspect;
  if (LayoutGroup* group = GroupOf(object)) return group->MeasureWidth();
  if (Graphic* graphic = SizedGraphicOf(object)) {
    return graphic->NaturalWidth(hasHeight ? std::optional(object.sizeDelta.y) : std::nullopt);
  }
  float widest = 0;
  for (SceneObject* child : FlowingChildren(object)) widest = std::max(widest, PreferredWidth(*child));
  return widest;
}

float Layout::ContentHeight(SceneObject& object, float width) {
  if (object.rules.aspect > 0) return width / object.rules.aspect;
  if (LayoutGroup* group = GroupOf(object)) return group->MeasureHeight(width);
  if (Graphic* graphic = SizedGraphicOf(object)) return graphic->NaturalHeight(width);
  float tallest = 0;
  for (SceneObject* child : FlowingChildren(object)) {
    // Each child is measured at the width it would get in this one, so wrapped text reports the
    // height it will need.
    tallest = std::max(tallest, PreferredHeight(*child, FreeWidth(*child, {width, 0})));
  }
  return tallest;
}

// The length that the rules settle without measuring, or nothing if the content must decide.
// Anchors from 0 to 1 in a room of 400 with a sizeDelta of -20 give 380; with equal anchors, a
// fixed object gets its sizeDelta.
std::optional<float> Layout::GivenLength(const SceneObject& object, Axis axis, Vector2 room) {
  const float span = Along(object.anchorMax, axis) - Along(object.anchorMin, axis);
  const Sizing sizing = object.rules.On(axis);
  if (span != 0 || sizing == Sizing::Fixed) {
    return Limited(object, axis, Along(room, axis) * span + Along(object.sizeDelta, axis));
  }
  if (sizing == Sizing::Auto && !GroupOf(object) && IsWorldThing(object)) return 0.0f;
  const bool isPlain = !GroupOf(object) && !SizedGraphicOf(object) && object.rules.aspect == 0;
  if (sizing == Sizing::Fill || (sizing == Sizing::Auto && isPlain)) return Limited(object, axis, Along(room, axis));
  return std::nullopt;
}

float Layout::FreeWidth(SceneObject& object, Vector2 room) {
  if (const auto given = GivenLength(object, Axis::X, room)) return *given;
  const float preferred = PreferredWidth(object);
  // A room of 0 sets no bound: a preferred width of 500 becomes 300 in a room of 300, but stays
  // 500 in a room of 0.
  return IsFlexible(object, Axis::X) && room.x > 0 ? std::min(preferred, room.x) : preferred;
}

float Layout::FreeHeight(SceneObject& object, Vector2 room, float width) {
  if (const auto given = GivenLength(object, Axis::Y, room)) return *given;
  const float preferred = PreferredHeight(object, width);
  // Only a flowing graphic of open height is cut to the room; a container keeps the height of its
  // content and may stick out.
  const bool isBoxedText = SizedGraphicOf(object) && IsFlexible(object, Axis::Y) && !object.rules.floating;
  return isBoxedText && room.y > 0 ? std::min(preferred, room.y) : preferred;
}

Vector2 Layout::FreeSize(SceneObject& object, Vector2 room) {
  const float width = FreeWidth(object, room);
  return {width, FreeHeight(object, room, width)};
}

void Layout::Place(SceneObject& child, const Rect& slot) {
  // The pivot's point in the slot, relative to the anchor: a slot from (10, 20) to (110, 60) with
  // a centred pivot gives (60, 40), and an anchor point at (50, 50) leaves (10, -10).
  child.anchoredPosition = slot.At(child.pivot) - child.AnchorPoint();
  Resize(child, slot.Size());
}

void Layout::Resize(SceneObject& object, Vector2 size) {
  if (!object.layoutDirty && object.size.x == size.x && object.size.y == size.y) return;
  object.size = size;
  object.layoutDirty = false;
  LayoutGroup* group = GroupOf(object);
  if (group) group->Arrange(object.SettledRect());
  for (const auto& child : object.children) {
    // The group has already sized its flowing children through Place, and a free size here would
    // overwrite their slots. Inactive children are skipped and keep their dirty flag.
    if (!child->activeSelf || (group && !child->rules.floating)) continue;
    Resize(*child, child->FillsScreen() ? object.GetEngine().GetViewport().Size() : FreeSize(*child, size));
  }
}

}  // namespace velmora::engine
