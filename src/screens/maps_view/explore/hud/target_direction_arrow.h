#pragma once

#include <optional>

#include "engine/geometry/rect.h"
#include "engine/view.h"

namespace velmora {

namespace engine {
class Camera;
}
class TargetDirection;

// Points from the edge of the screen at the tile that the party should head for, while that tile is off screen or
// hidden under the HUD's panels.
class TargetDirectionArrow : public Component {
 public:
  // Margins from the screen's edges, in reference units.
  static constexpr float SIDE_MARGIN = 70;
  static constexpr float TOP_MARGIN = 140;
  static constexpr float BOTTOM_MARGIN = 80;
  // The arrow's middle stays this far from the HUD's panels, so that none of it hides under them.
  static constexpr float HUD_CLEARANCE = 60;

  void Bind(Binder& b) override;

  void EnableQuestDirection(Vector2 tilePosition, Rect tileBounds);
  void DisableQuestDirection();
  bool IsEnabled() const { return target.has_value(); }

  // Where the line from the middle of `rect` towards `target` leaves it, pulled in by the margins (scaled by
  // `unitsPerReference`), and kept within all of them.
  static Vector2 LineIntersectionWithRect(const Rect& rect, Vector2 target, float unitsPerReference);

 protected:
  void LateUpdate() override;

 private:
  // Where the line leaves the rectangle, pulled in by the margin of the edge that it crosses.
  static Vector2 EdgePoint(const Rect& rect, Vector2 target, float unitsPerReference);

  Weak<engine::Camera> cameraToUse;
  // The screen's canvas, whose corners frame the arrow and whose reference units measure its margins.
  Weak<SceneObject> screensCanvasRectTransform;
  // The stage's panel over the map and the bar under it.
  Weak<SceneObject> topHud;
  Weak<SceneObject> bottomHud;
  Weak<SceneObject> arrow;
  Weak<TargetDirection> direction;
  std::optional<Vector2> target;
  Rect bounds;
};

}  // namespace velmora
