/*
 * Walks one object through a list of world points and tells listeners as it reaches them.
 * MoveHeroOnPath turns tile locations into points and keeps both lists side by side under one
 * index, currPosition. Update spends each frame's travel along them and calls stopMoving after the
 * last. pathNumber rises with every accepted path and every stop, which is how Update notices that
 * a listener changed the walk during its call.
 */
#include "screens/maps_view/explore/party/overworld_moving_object.h"

#include "screens/figures/figure_looks.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"
#include "screens/maps_view/explore/party/overworld_bubble.h"

namespace velmora {

void OverworldMovingObject::Bind(Binder& b) {
  Component::Bind(b);
  b.Optional("overworldBubblePrefab", overworldBubblePrefab);
}

void OverworldMovingObject::MoveHeroOnPath(const std::vector<OverworldLocation>& path,
                                           const OverworldMapTilesManager& tiles, bool animated) {
  if (path.empty()) return;
  std::vector<Vector2> waypoints;
  for (const OverworldLocation& location : path) {
    // The points gather in a local list, so leaving here keeps a walk already under way untouched.
    if (!tiles.GetPositionByLocation(location)) return;
    // Each stands in its own place on the last tile, and passes through the middle of the others.
    waypoints.push_back(location == path.back() ? GetStandingPositonForTile(tiles, location)
                                                : tiles.GetPartyBoundsByLocation(location).Center());
  }
  pathForHero = std::move(waypoints);
  pathForAll = path;
  currPosition = 0;
  ++pathNumber;
  moving = true;
  SetMoveAnimation(animated);
  if (!animated) SetupStandingPosition(tiles, path.back());
}

bool OverworldMovingObject::MoveTowardsTile(Vector2 position, bool animated) {
  const Vector2 here = Object().WorldPosition();
  const float left = Distance(here, position);
  const float travel = moveSpeed * DeltaTime();
  // This also catches a distance of zero, which would otherwise be divided by below.
  if (!animated || left <= travel) {
    Object().SetWorldPosition(position);
    return true;
  }
  Object().SetWorldPosition(here + (position - here) * (travel / left));
  return false;
}

void OverworldMovingObject::stopMoving() {
  moving = false;
  pathForHero.clear();
  pathForAll.clear();
  ++pathNumber;
  SetMoveAnimation(false);
}

std::vector<OverworldLocation> OverworldMovingObject::PathAhead() const {
  if (!moving || currPosition >= pathForAll.size() || currPosition >= pathForHero.size()) return {};
  size_t next = currPosition;
  // An exact comparison works because Update sets the position to the waypoint itself before it
  // raises the arrival. A listener asking then gets the path without the tile just reached, though
  // currPosition has not moved on yet.
  if (Object().WorldPosition() == pathForHero[currPosition]) ++next;
  return {pathForAll.begin() + static_cast<std::ptrdiff_t>(next), pathForAll.end()};
}

Vector2 OverworldMovingObject::GetStandingPositonForTile(const OverworldMapTilesManager& tiles,
                                                         const OverworldLocation& location) const {
  const Rect area = tiles.GetPartyBoundsByLocation(location);
  const Vector2 scale = tiles.Object().Scale();
  // With a standing x of 0.5, an area 2 wide and a map scale of 2, the shift is 0.5 * 2 / 2 = 0.5.
  return area.Center() +
         Vector2{standingPosition.x * area.Width() / scale.x, standingPosition.y * area.Height() / scale.y};
}

void OverworldMovingObject::SetupStandingPosition(const OverworldMapTilesManager& tiles,
                                                  const OverworldLocation& location) {
  MoveTowardsTile(GetStandingPositonForTile(tiles, location), false);
}

void OverworldMovingObject::SetSpeed(float speed, bool animated) {
  if (animated && IsActive()) {
    // The ramp starts from the present speed, so a change in the middle of another ramp causes no
    // jump.
    rampFrom = moveSpeed;
    rampTo = speed;
    rampProgress = 0;
    return;
  }
  rampProgress = 1;
  rampTo = speed;
  moveSpeed = speed;
}

Weak<SceneObject> OverworldMovingObject::SaySomething(const std::string& text) {
  // Beside the object rather than under it, so that a figure turned to the left does not turn the text too.
  SceneObject& parent = Object().Parent() ? *Object().Parent() : Object();
  const Weak<SceneObject> made = Instantiate<SceneObject>(overworldBubblePrefab, parent);
  if (!made) return {};
  made->SetName(OverworldBubble::OBJECT_NAME);
  // The bubble's place is local to its parent, so the object's own local position is added unless
  // the object is itself the parent.
  const Vector2 feet = &parent == &Object() ? Vector2{0, 0} : Object().LocalPosition();
  made->SetLocalPosition(feet + Vector2{0, BUBBLE_HEIGHT});
  if (const auto bubble = made->Get<OverworldBubble>()) bubble->LoadWithText(text, true);
  made->SetActive(true);
  overworldBubbleInstance = made;
  return made;
}

void OverworldMovingObject::LookAtNextPosition(Vector2 target) {
  if (!avatar) return;
  if (const auto look = avatar->Get<LookAtDirections>()) look->LookAtNextPosition(target);
}

void OverworldMovingObject::Update() {
  if (rampProgress < 1) {
    // Easing from 4.5 to 6.75, half a second brings the progress to 0.6 and the speed to 4.5 + 0.6
    // * 2.25 = 5.85.
    rampProgress = std::min(1.0f, rampProgress + DeltaTime() * SPEED_RAMP);
    moveSpeed = rampFrom + rampProgress * (rampTo - rampFrom);
  }
  if (!moving) return;
  // What is left of a step on reaching a waypoint carries on toward the next, so that a walk keeps its pace however
  // many tiles it crosses.
  float travel = moveSpeed * DeltaTime();
  while (currPosition < pathForHero.size() && currPosition < pathForAll.size()) {
    const Vector2 target = pathForHero[currPosition];
    LookAtNextPosition(target);
    const Vector2 here = Object().WorldPosition();
    const float left = Distance(here, target);
    // A waypoint the object already stands on falls through and is reported at once, using up no
    // travel.
    if (left > travel) {
      Object().SetWorldPosition(here + (target - here) * (travel / left));
      return;
    }
    travel -= left;
    Object().SetWorldPosition(target);
    // The number and the location are copied before the event, since a listener that stops the
    // walk clears pathForAll and one that destroys the object takes its members along.
    const uint32_t walked = pathNumber;
    const OverworldLocation reached = pathForAll[currPosition];
    const Weak<OverworldMovingObject> self = this;
    onArriveToPosition(*this, reached);
    // Those who heard of it may have sent it elsewhere, or taken it off the map.
    if (!self || walked != pathNumber) return;
    ++currPosition;
  }
  // Runs after the last arrival has been reported, so isMoving is still true inside that final
  // call.
  stopMoving();
}

}  // namespace velmora
