/*
 * Holds two separate kinds of parallax. ParallaxContainer passes a signed distance to its layers
 * each frame, and each layer shifts its children and wraps those that leave its bounds.
 * ParallaxScrollRect instead places its objects from the scrolled content's position. A layer has
 * no children to move until RefreshLayerBounds has run, so the owner calls RefreshBounds first,
 * and again when children are added.
 */
#include "screens/ui/effects/parallax.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/controls/scroll_view.h"

namespace velmora {

void ParallaxLayer::Bind(Binder& b) { b("layerMoveStep", layerMoveStep); }

void ParallaxLayer::RefreshLayerBounds() {
  parallexObjects = Object().Children();
  constexpr float BIG = std::numeric_limits<float>::max();
  Vector2 lowest{BIG, BIG};
  Vector2 highest{-BIG, -BIG};
  // Children with no sprite, or with narrower ones, count as 1 wide.
  float widest = 1;
  for (const auto& child : parallexObjects) {
    const Vector2 at = child->WorldPosition();
    lowest = {std::min(lowest.x, at.x), std::min(lowest.y, at.y)};
    highest = {std::max(highest.x, at.x), std::max(highest.y, at.y)};
    for (const auto& sprite : child->GetAllInChildren<SpriteRenderer>())
      widest = std::max(widest, sprite->DrawSize().x);
  }
  // Without children the lowest and highest points still hold their extreme starting values, so
  // the rectangle is emptied instead.
  if (parallexObjects.empty()) return void(layerRect = {});
  const Vector2 scale = Object().Scale();
  // Children at x 0 and 10, the widest sprite 4 and scale 1 give bounds from -2 to 12.
  layerRect = {{lowest.x - widest * 0.5f * scale.x, lowest.y - 0.5f * scale.y},
               {highest.x + widest * 0.5f * scale.x, highest.y + 0.5f * scale.y}};
}

void ParallaxLayer::ParallaxMove(float distance) {
  for (const auto& moving : parallexObjects) {
    if (!moving) continue;
    moving->SetWorldPosition(moving->WorldPosition() + layerMoveStep * distance);
    const Vector2 at = moving->WorldPosition();
    // The lower edges belong to the layer, the upper ones do not.
    const bool isInside =
        at.x >= layerRect.min.x && at.x < layerRect.max.x && at.y >= layerRect.min.y && at.y < layerRect.max.y;
    if (!isInside) Reposition(moving);
  }
}

void ParallaxLayer::Reposition(ObjectRef movingObject) {
  const Vector2 at = movingObject->WorldPosition();
  // Only x changes, and any overshoot is dropped: with bounds from -2 to 12, a child at -2.1 goes
  // to exactly 12.
  movingObject->SetWorldPosition({at.x < layerRect.min.x ? layerRect.max.x : layerRect.min.x, at.y});
}

void ParallaxContainer::OnCreated() {
  Component::OnCreated();
  // Gathered once, so a layer added later is not moved.
  layers = Object().GetAllInChildren<ParallaxLayer>();
}

void ParallaxContainer::RefreshBounds() {
  for (const auto& layer : layers) layer->RefreshLayerBounds();
}

void ParallaxContainer::Update() {
  if (playerMoveSpeed == 0) return;
  for (const auto& layer : layers) layer->ParallaxMove(-(DeltaTime() * playerMoveSpeed));
}

void ParallaxObject::Bind(Binder& b) {
  b("rectTransform", rectTransform);
  b("parallaxFactor", parallaxFactor);
  b("lowerLimit", lowerLimit);
  b("upperLimit", upperLimit);
}

void ParallaxScrollRect::Bind(Binder& b) {
  b("scrollRect", scrollRect);
  b("parallaxObjects", parallaxObjects);
}

void ParallaxScrollRect::Update() {
  const Vector2 scrolled = scrollRect->Content().AnchoredPosition();
  for (ParallaxObject& layer : parallaxObjects) {
    if (!layer.rectTransform) continue;
    // The flag is raised only once the object exists, and its first position is then kept for
    // good.
    if (!std::exchange(layer.isInitialPositionSet, true))
      layer.initialPosition = layer.rectTransform->AnchoredPosition();
    const Vector2 moved =
        layer.initialPosition + Vector2{scrolled.x * layer.parallaxFactor.x, scrolled.y * layer.parallaxFactor.y};
    // Reckoned from the first position, not the present one, so time spent at a limit adds no
    // drift. A start of 100, a scroll of -200 and a factor of 0.5 give 0, which a lower limit of
    // 20 raises to 20. Each lower limit must not exceed its upper one, as std::clamp requires.
    layer.rectTransform->SetAnchoredPosition({std::clamp(moved.x, layer.lowerLimit.x, layer.upperLimit.x),
                                              std::clamp(moved.y, layer.lowerLimit.y, layer.upperLimit.y)});
  }
}

}  // namespace velmora
