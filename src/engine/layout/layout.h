#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace velmora::engine {

// Gives objects their sizes. Widths are settled first, and heights follow from them, as wrapped text needs.
// Only what was invalidated, or what changed size, is visited.
class Layout {
 public:
  static void Update(SceneObject& root);
  // Lays out an object that is not shown, and all that it holds as it would be shown, at the size that it would take
  // where it stands: its scene's layout passes it by.
  static void UpdateHidden(SceneObject& hidden);
  static Vector2 SizeWhileHidden(const SceneObject& object);

  // What layout groups build on.
  static std::vector<SceneObject*> FlowingChildren(const SceneObject& parent);
  static float PreferredWidth(SceneObject& object);
  static float PreferredHeight(SceneObject& object, float width);
  // True for a container or a text whose length on this axis was left open.
  static bool IsFlexible(const SceneObject& object, Axis axis);
  static float Limited(const SceneObject& object, Axis axis, float length);
  // `slot` is in the parent's coordinates.
  static void Place(SceneObject& child, const Rect& slot);

 private:
  static void Resize(SceneObject& object, Vector2 size);
  static Vector2 FreeSize(SceneObject& object, Vector2 room);
  static float FreeWidth(SceneObject& object, Vector2 room);
  static float FreeHeight(SceneObject& object, Vector2 room, float width);
  static std::optional<float> GivenLength(const SceneObject& object, Axis axis, Vector2 room);
  static float ContentWidth(SceneObject& object);
  static float ContentHeight(SceneObject& object, float width);
  static bool IsWorldThing(const SceneObject& object);
  static LayoutGroup* GroupOf(const SceneObject& object);
  static Graphic* SizedGraphicOf(const SceneObject& object);
};

}  // namespace velmora::engine
