#pragma once

#include <string>
#include <vector>

#include "engine/view.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class OverworldMapTilesManager;

// Something that walks the map from tile to tile along a path, one waypoint a step: a hero of a party, or the ship the
// party sails on. It stands in its own place inside each tile's party area, and turns to face the way it goes.
class OverworldMovingObject : public Component {
 public:
  // World units a second, and the pace of auto explore against it.
  static constexpr float MOVE_SPEED = 4.5f;
  static constexpr float DEFAULT_SPEED_BOOST_FACTOR = 1.5f;
  // A change of speed is eased in over 1 / SPEED_RAMP seconds.
  static constexpr float SPEED_RAMP = 1.2f;
  // Over the speaker's feet, in world units.
  static constexpr float BUBBLE_HEIGHT = 1.15f;

  // Raised as each waypoint is reached, with the location it stands for.
  using PartyMemberArrivedToPosition = Event<OverworldMovingObject&, const OverworldLocation&>;

  void Bind(Binder& b) override;

  // Walks the tiles of the path in order, to its own place on the last one. A location the map has no tile for drops
  // the whole request. Not animated, it stands on the last tile at once and reports the path on the next frames.
  void MoveHeroOnPath(const std::vector<OverworldLocation>& pathForAll, const OverworldMapTilesManager& tiles,
                      bool animated);
  // One step toward the point, or there at once when not animated; true once it stands exactly there.
  bool MoveTowardsTile(Vector2 position, bool animated);
  void stopMoving();
  bool isMoving() const { return moving; }
  // The locations still to be reached, the one it stands on excluded.
  std::vector<OverworldLocation> PathAhead() const;

  // Its place in a tile: the middle of the tile's party area, moved by its standing position in the area's size.
  Vector2 GetStandingPositonForTile(const OverworldMapTilesManager& tiles, const OverworldLocation& location) const;
  void SetupStandingPosition(const OverworldMapTilesManager& tiles, const OverworldLocation& location);
  // In the party's units: the formation's place times the party's scale.
  Vector2 StandingPosition() const { return standingPosition; }
  void SetStandingPosition(Vector2 value) { standingPosition = value; }

  // Animated, the speed eases from the present one to the new one; else it changes at once.
  void SetSpeed(float speed, bool animated);
  float MoveSpeed() const { return moveSpeed; }

  // A bubble with the text over the object, which the caller may hide; the last one is kept.
  Weak<SceneObject> SaySomething(const std::string& text);
  const Weak<SceneObject>& OverworldBubbleInstance() const { return overworldBubbleInstance; }
  void SetBubblePrefab(const TemplateRef& prefab) { overworldBubblePrefab = prefab; }

  // The drawn model, which turns to face the way.
  const Weak<SceneObject>& Avatar() const { return avatar; }
  void SetAvatar(Weak<SceneObject> value) { avatar = std::move(value); }

  PartyMemberArrivedToPosition onArriveToPosition;

 protected:
  virtual void SetMoveAnimation(bool /*shouldMove*/) {}
  // Faces the next waypoint: right when it lies to the right, left when to the left.
  virtual void LookAtNextPosition(Vector2 target);
  void Update() override;

  Weak<SceneObject> avatar;

 private:
  TemplateRef overworldBubblePrefab;
  Weak<SceneObject> overworldBubbleInstance;
  std::vector<Vector2> pathForHero;
  std::vector<OverworldLocation> pathForAll;
  size_t currPosition = 0;
  // Counts the paths given, so that a step can tell whether its arrival handlers gave a new one.
  uint32_t pathNumber = 0;
  Vector2 standingPosition;
  float moveSpeed = MOVE_SPEED;
  bool moving = false;
  // The ramp of a change of speed: how far it has gone, and from and to what.
  float rampProgress = 1;
  float rampFrom = MOVE_SPEED;
  float rampTo = MOVE_SPEED;
};

}  // namespace velmora
