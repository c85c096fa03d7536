#include "screens/maps_view/explore/hud/target_direction_arrow.h"

#include <algorithm>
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
  b.Optional("screensCanvasRectTransform", screensCanvasRectTransform);
  b.Optional("topHud", topHud);
  b.Optional("bottomHud", bottomHud);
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
  const Vector2 edge = EdgePoint(rect, target, unitsPerReference);
  // Towards a corner the line leaves through a side close to the top or the foot: the arrow keeps within the margins
  // there too, so that it never stands half off the screen.
  return {
      std::clamp(edge.x, rect.min.x + SIDE_MARGIN * unitsPerReference, rect.max.x - SIDE_MARGIN * unitsPerReference),
      std::clamp(edge.y, rect.min.y + BOTTOM_MARGIN * unitsPerReference, rect.max.y - TOP_MARGIN * unitsPerReference)};
}

Vector2 TargetDirectionArrow::EdgePoint(const Rect& rect, Vector2 target, float unitsPerReference) {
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
  // A tile under the panel or the bar shows nothing of itself, and is as good as off the screen.
  Rect open = visible;
  if (topHud && topHud->IsActive()) open.max.y = std::min(open.max.y, topHud->WorldRect().min.y);
  if (bottomHud && bottomHud->IsActive()) open.min.y = std::max(open.min.y, bottomHud->WorldRect().max.y);
  const bool onScreen = open.Overlaps(bounds);
  arrow->SetAlpha(onScreen ? 0.0f : 1.0f);
  if (onScreen) return;
  // The canvas's corners; its height in reference units grows with a taller screen.
  Rect area = screensCanvasRectTransform ? screensCanvasRectTransform->WorldRect() : visible;
  const float referenceHeight = screensCanvasRectTransform ? screensCanvasRectTransform->Size().y : 1334.0f;
  const float unitsPerReference = area.Height() / referenceHeight;
  // Under the panel at the top and over the bar at the foot, where the HUD would hide it.
  if (topHud && topHud->IsActive())
    area.max.y = std::min(area.max.y, topHud->WorldRect().min.y + (TOP_MARGIN - HUD_CLEARANCE) * unitsPerReference);
  if (bottomHud && bottomHud->IsActive())
    area.min.y =
        std::max(area.min.y, bottomHud->WorldRect().max.y - (BOTTOM_MARGIN - HUD_CLEARANCE) * unitsPerReference);
  const Vector2 point = LineIntersectionWithRect(area, *target, unitsPerReference);
  arrow->SetWorldPosition(point);
  // The picture points down.
  const float angle = std::atan2(target->y - point.y, target->x - point.x) * 180.0f / std::numbers::pi_v<float>;
  arrow->SetRotation(angle + 90.0f);
  arrow->SetScale(unitsPerReference * 100.0f);
}

}  // namespace velmora
