#pragma once

#include <optional>

#include "engine/geometry/rect.h"
#include "engine/view.h"

namespace velmora {

namespace engine {
class Camera;
}
class TargetDirection;

// Points from the edge of the screen at the tile that the party should head for, while that tile is off screen.
class TargetDirectionArrow : public Component {
 public:
  // Margins from the screen's edges, in reference units.
  static constexpr float SIDE_MARGIN = 70;
  static constexpr float TOP_MARGIN = 140;
  static constexpr float BOTTOM_MARGIN = 80;

  void Bind(Binder& b) override;

  void EnableQuestDirection(Vector2 tilePosition, Rect tileBounds);
  void DisableQuestDirection();
  bool IsEnabled() const { return target.has_value(); }

  // Where the line from the middle of `rect` towards `target` leaves it, pulled in by the margins (scaled by
  // `unitsPerReference`).
  static Vector2 LineIntersectionWithRect(const Rect& rect, Vector2 target, float unitsPerReference);

 protected:
  void LateUpdate() override;

 private:
  Weak<engine::Camera> cameraToUse;
  Weak<SceneObject> arrow;
  Weak<TargetDirection> direction;
  std::optional<Vector2> target;
  Rect bounds;
};

}  // namespace velmora
