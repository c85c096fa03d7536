#include "screens/maps_view/explore/hud/target_direction_arrow.h"

#include <cmath>
#include <numbers>

#include "engine/render/camera.h"
#include "screens/maps_view/explore/hud/target_direction.h"

namespace velmora {

void TargetDirectionArrow::Bind(Binder& b) {
  Component::Bind(b);
  b("cameraToUse", cameraToUse);
  b("arrow", arrow);
  b("direction", direction);
}

void TargetDirectionArrow::EnableQuestDirection(Vector2 tilePosition, Rect tileBounds) {
  target = tilePosition;
  bounds = tileBounds;
  direction->Init(tilePosition, tileBounds);
  arrow->SetActive(true);
}

void TargetDirectionArrow::DisableQuestDirection() {
  target.reset();
  if (arrow->IsActiveSelf()) arrow->SetActive(false);
}

Vector2 TargetDirectionArrow::LineIntersectionWithRect(const Rect& rect, Vector2 target, float unitsPerReference) {
  const Vector2 c = rect.Center();
  const float w = rect.Width();
  const float h = rect.Height();
  const float slope = (c.y - target.y) / (c.x - target.x);
  if (-h / 2 <= slope * w / 2 && slope * w / 2 <= h / 2) {
    if (target.x > c.x) return {rect.max.x - SIDE_MARGIN * unitsPerReference, c.y + slope * w / 2};
    return {rect.min.x + SIDE_MARGIN * unitsPerReference, c.y - slope * w / 2};
  }
  // Straight above or below, the slope is infinite and x stays in the middle.
  const float run = std::isinf(slope) ? 0 : (h / 2) / slope;
  if (target.y > c.y) return {c.x + run, rect.max.y - TOP_MARGIN * unitsPerReference};
  return {c.x - run, rect.min.y + BOTTOM_MARGIN * unitsPerReference};
}

void TargetDirectionArrow::LateUpdate() {
  if (!target || !cameraToUse) return;
  const Rect visible = cameraToUse->VisibleRect();
  const bool onScreen = visible.Overlaps(bounds);
  arrow->SetAlpha(onScreen ? 0.0f : 1.0f);
  if (onScreen) return;
  // The screen is 1334 reference units high at the reference size.
  const float unitsPerReference = visible.Height() / 1334.0f;
  const Vector2 point = LineIntersectionWithRect(visible, *target, unitsPerReference);
  arrow->SetWorldPosition(point);
  // The picture points down.
  const float angle = std::atan2(target->y - point.y, target->x - point.x) * 180.0f / std::numbers::pi_v<float>;
  arrow->SetRotation(angle + 90.0f);
  arrow->SetScale(unitsPerReference * 100.0f);
}

}  // namespace velmora
