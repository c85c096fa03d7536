#pragma once

#include <vector>

#include "engine/render/sorting.h"

namespace velmora::engine {

class Camera;
class Viewport;

// One thing to draw, or a control that can be touched although it draws nothing itself.
struct DrawItem {
  SceneObject* object = nullptr;
  // Null for a bare control.
  const Graphic* graphic = nullptr;
  Affine toScreen;
  // The object's rectangle, in its own coordinates.
  Rect rect;
  // On the screen.
  Rect clip;
  Color tint = Color::WHITE;
  Material material = Material::Default;
  SortKey key;
  int strip = -1;
  bool takesTaps = true;
  // Its pictures are kept once made, whatever else the screen needs, as those of the loading screen that comes back
  // at every scene's load.
  bool keepsPictures = false;

  // What can be seen of it, on the screen.
  Rect VisibleRect() const;
  bool IsHitBy(Vector2 screenPoint) const;
};

// Everything on the screen, from the back to the front. It is valid until the scenes next change.
class DrawList {
 public:
  void Build(const std::vector<SceneObject*>& roots, const Viewport& viewport);
  // What an object that is not shown would put on the screen, were it and what it holds shown as they stand, where
  // they stand: within what is above it, active or not, and down its children that are active of themselves. Its world
  // is laid out under `camera` where one is given (a camera of the hidden scene's own, say), else under the main one.
  void BuildHidden(SceneObject& hidden, const Viewport& viewport, const Camera* camera = nullptr);
  const std::vector<DrawItem>& Items() const { return items; }
  // The scenes that put something on the screen, from the back: one opened over the others, or closed, changes them,
  // whether its scene is loaded or unloaded for it or stays loaded while it is closed.
  const std::vector<const SceneObject*>& Shown() const { return shown; }
  // The frontmost object that takes a tap there, or null.
  SceneObject* HitTest(Vector2 screenPoint) const;

 private:
  // The active objects under the roots, in the order they are drawn, each with the end of its own: walked at each
  // frame in the place of the scenes' trees, whose inactive objects would each be read for nothing, for as long as the
  // trees keep their shape.
  struct Node {
    SceneObject* object;
    size_t end;
  };
  // With `asShown`, by what is active of itself, as an object not shown would be gathered were it shown.
  void Gather(SceneObject& object, bool asShown = false);
  // The state that `object` hands down to what it holds, within `around`, with what sorts it and its key among what
  // is around it; false where nothing of it is seen.
  bool Enter(const SceneObject& object, const DrawItem& around, bool inCanvas, DrawItem& state, const Sorter*& sorter,
             SortKey& key) const;
  // A world picture under something that takes the pointer is where that thing is touched.
  void Visit(size_t node, const DrawItem& around, bool inCanvas, bool underReceiver);
  void Add(const DrawItem& state, bool touchedByPicture);
  void SortFrom(size_t first);

  std::vector<DrawItem> items;
  std::vector<const SceneObject*> shown;
  Affine canvasToScreen;
  uint32_t cullingMask = ~0u;
  std::vector<Node> tree;
  std::vector<SceneObject*> treeRoots;
  uint64_t treeShape = 0;
};

}  // namespace velmora::engine
