/*
 * Moves, rocks or sorts an object from its own per-frame update, with no coroutine.
 */
#include "screens/ui/effects/motion_effects.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/math/mathf.h"
#include "engine/render/sorting.h"

namespace velmora {

namespace {

// The square of 0.00001 world units, so that the arrival test needs no square root.
constexpr float ARRIVED_SQUARED = 1e-10f;

}  // namespace

void MoveToPosition::Bind(Binder& b) {
  b("positionToGoTo", positionToGoTo);
  b("moveSpeed", moveSpeed);
}

void MoveToPosition::Update() {
  auto& object = Object();
  object.SetWorldPosition(MoveTowards(object.WorldPosition(), positionToGoTo, moveSpeed * DeltaTime()));
  if ((positionToGoTo - object.WorldPosition()).SqrMagnitude() < ARRIVED_SQUARED) SetActive(false);
}

void TiltTransform::Update() {
  // t gains 10 a second: the turn is done at 1, after 0.1 s, and the clamp holds it there until 2.
  t += DeltaTime() * 10;
  if (t >= 2) {
    t = 0;
    std::swap(currMin, currMax);
  }
  Object().SetRotation(std::lerp(currMin, currMax, std::clamp(t, 0.0f, 1.0f)));
}

void TiltTransform::OnDisabled() {
  // Keeps the object from staying tilted once the rocking stops.
  Object().SetRotation(0);
  Component::OnDisabled();
}

void SortObjectByY::Bind(Binder& b) { b("isStatic", isStatic); }

void SortObjectByY::OnStarted() {
  Component::OnStarted();
  objectSorting = Object().GetOrAdd<SortingGroup>();
  objectSorting->SetSortingLayer(SortingLayer::Characters);
}

// A y of 0.5 gives -5 and a y of 1.23 gives -13, so the lower object has the higher order.
int32_t SortObjectByY::OrderFor(float worldY) { return -static_cast<int32_t>(std::ceil(worldY * 10)); }

void SortObjectByY::UpdateSortingOrder() {
  if (objectSorting) objectSorting->SetSortingOrder(OrderFor(Object().WorldPosition().y));
}

void SortObjectByY::LateUpdate() {
  UpdateSortingOrder();
  // A static object that moves later needs UpdateSortingOrder called by hand.
  if (isStatic) SetEnabled(false);
}

}  // namespace velmora
