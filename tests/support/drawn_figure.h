#pragma once

#include <optional>

#include "engine/geometry/rect.h"

namespace velmora::engine {
class Engine;
class SceneObject;
}  // namespace velmora::engine

namespace velmora {

// Where a figure is drawn on the screen, all its pieces together, as the driver counts from the top left; nothing
// while none of it is drawn.
std::optional<engine::Rect> DrawnFigure(engine::Engine& engine, const engine::SceneObject& figure);
// The part of a drawn figure where its face is: the upper third, about the middle, since what a figure holds reaches
// out on either side. Screen rectangles have y up.
engine::Rect FaceOf(const engine::Rect& figure);

}  // namespace velmora
