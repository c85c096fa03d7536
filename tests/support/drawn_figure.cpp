/*
 * Finds where a figure appears on screen by joining the rectangles of its visible sprites, and
 * picks out its face.
 */
#include "support/drawn_figure.h"

#include "engine/driver/screen_reader.h"
#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene_object.h"

namespace velmora {

std::optional<engine::Rect> DrawnFigure(engine::Engine& engine, const engine::SceneObject& figure) {
  const engine::ScreenReader reader(engine);
  std::optional<engine::Rect> drawn;
  for (const Weak<engine::SpriteGraphic>& piece :
       figure.GetAllInChildren<engine::SpriteGraphic>(engine::Search::ActiveOnly)) {
    for (const engine::Sighting& seen : reader.Find(piece->Object())) {
      drawn = drawn ? drawn->Including(seen.rect.min).Including(seen.rect.max) : seen.rect;
    }
  }
  return drawn;
}

// A figure from (0, 0) to (100, 300) has its face from (25, 200) to (75, 300).
engine::Rect FaceOf(const engine::Rect& figure) { return {figure.At({0.25f, 2 / 3.0f}), figure.At({0.75f, 1})}; }

}  // namespace velmora
