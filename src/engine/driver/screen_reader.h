#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace velmora::engine {

// Something that a player can see, and where.
struct Sighting {
  Weak<SceneObject> object;
  Rect rect;
  // What would take a tap at its centre instead of it.
  Weak<SceneObject> coveredBy;
};

// Reads one moment of the screen as a player would.
class ScreenReader {
 public:
  explicit ScreenReader(Engine& engine);

  // A target is a text in double quotes, where * stands for anything, or the end of an object's path.
  // The frontmost comes first.
  std::vector<Sighting> Find(std::string_view target) const;
  // That object, where it is drawn; nothing while it is not.
  std::vector<Sighting> Find(const SceneObject& wanted) const;
  // The controls and scrolling areas that a finger can reach, and the spots of what reads the finger itself.
  std::vector<Sighting> Touchable() const;
  // A line for each text and each control, with its rectangle counted from the top left.
  std::string Describe() const;
  // "[x,y wxh]", from the top left.
  std::string DescribeRect(const Rect& rect) const;

 private:
  Sighting Sight(SceneObject& object, size_t item) const;
  // Whether a press there would land on no control, and so reach what reads the finger itself.
  bool IsOpen(Vector2 screenPoint) const;
  void AddTouchSpots(std::vector<Sighting>& touchable) const;

  const std::vector<DrawItem>& items;
  std::vector<SceneObject*> roots;
  Rect screen;
  float screenHeight;
};

}  // namespace velmora::engine
