#pragma once

#include <vector>

#include "core/text/enum.h"
#include "engine/view.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class Character;
class OverworldMapTilesManager;
class Player;

// How the heroes of a party stand on their tile: in a cluster, as guards in front of what they keep, on a ship's deck
// or around its wreck.
VELMORA_ENUM(OverworldPartyFormation, Standard = 0, Guard = 1, Custom = 2, StandardShip = 3, Shipwreck = 4,
             CampgignHex = 5, EpisodeMap = 6);

// A party on the map: its heroes stand in a formation on one tile and walk from tile to tile along a path, one after
// another. Aboard a ship they stand on its deck and the ship sails the path.
class OverworldParty : public Component {
 public:
  // World units a second: the walk of a party without a speed effect, three times that when it runs a long way, and
  // the pace of auto explore, faster still with its speed boost.
  static constexpr float MOVE_SPEED = 4.5f;
  static constexpr float RUNNING_FACTOR = 3.0f;
  static constexpr float DEFAULT_SPEED_BOOST_FACTOR = 1.5f;
  static constexpr float AUTO_EXPLORE_BOOST_FACTOR = 2.5f;
  // The heroes set out one after another, this many seconds apart.
  static constexpr float STAGGER_SECONDS = 0.2f;
  // A change of speed is eased in over 1 / SPEED_RAMP seconds.
  static constexpr float SPEED_RAMP = 1.2f;

  // Where the hero at `index` of a party of `count` stands in a formation, in formation units (a tile's party area is
  // one unit wide). Aboard a ship the deck's own places count, whatever the formation.
  static Vector2 FormationOffset(OverworldPartyFormation formation, size_t index, size_t count, bool isAboard);

  void Bind(Binder& b) override;

  // With an owner, the party walks, or sails aboard, at the pace that the owner's best walk or sail effect gives while
  // any of the heroes is alive. With `showHp`, a hero who is hurt has a health bar over the head; a fallen hero is a
  // ghost of itself, whose bar is gone.
  void LoadParty(const std::vector<Ref<Character>>& heroes,
                 OverworldPartyFormation formation = OverworldPartyFormation::Standard, Weak<Player> owner = {},
                 bool showHp = false);
  // Each avatar's health bar and whether it stands or has fallen, as its hero is now.
  void RefreshParty();
  // Every hero falls, and a ship under them breaks up.
  void PartyDied();
  // How many of the heroes shown are immune to that battle status.
  int32_t CountCharactersImmuneToStatus(int32_t battleStatusId) const;
  // The people met on a tile, by the base ids of their heroes.
  void LoadPeople(const std::vector<int32_t>& baseIds, OverworldPartyFormation formation);
  // Puts the party on a point at once, its heroes in their places around it.
  void PlaceAt(Vector2 position);
  // Puts the heroes on their standing places inside the tile's party area; only a standing formation has any.
  void SetupInStandingPositions(const OverworldMapTilesManager& tiles, const OverworldLocation& location);
  void SetupLookingDirection(bool shouldLookLeft);
  // On water the heroes stand on the deck of a ship, which sails for them.
  void SetAboard(bool value);
  bool IsAboard() const { return isAboard; }
  // Walks the path to its end, telling `onArriveToPosition` of each tile as the leader reaches it. The others follow
  // the leader a moment apart; the walk is done once the leader has arrived. A walk that is stopped halts on the tile
  // the leader was heading for.
  Task<> MovePartyMembersOnPath(std::vector<OverworldLocation> path, Weak<OverworldMapTilesManager> tiles);
  void StopMoving() { isStopping = true; }
  // Whether any hero (or the ship) is still on the way.
  bool IsPartyMoving() const;
  bool IsWalking() const { return isWalking; }

  // The pace follows these: auto explore sets its own, else a long walk runs.
  void SetAutoExploreSpeed(bool isAutoExplore, bool isSpeedBoost);
  void SetRunning(bool value);
  bool IsRunning() const { return isRunning; }
  void SetPartyMoveSpeed(float value);
  // The pace that the heroes ease into.
  float Speed() const;
  // The pace of the leader at this moment.
  float CurrentSpeed() const;

  int32_t Count() const { return static_cast<int32_t>(memberObjects.size()); }
  const std::vector<Ref<Character>>& LoadedParty() const { return loadedParty; }
  OverworldPartyFormation Formation() const { return formation; }
  // Where the first hero stands (the ship's place aboard), in world units; the party's own place without heroes.
  Vector2 PartyPosition() const;
  // The middle of the heroes shown, in world units; it is worked out again only while someone moves.
  Vector2 partyCenterPosition() const;
  // A bubble with the text over the member at that place of the formation (the leader when there is none); the caller
  // owns it.
  Weak<SceneObject> ShowSpeechBubble(const std::string& text, int32_t memberIndex);
  // For a party made in code, such as the heroes standing on a tile.
  void Configure(float scale, const TemplateRef& bubble);
  // Waits, walks the path and is gone once all of it has arrived.
  void WalkOff(std::vector<OverworldLocation> path, Weak<OverworldMapTilesManager> tiles, float waitSeconds);
  const std::vector<Weak<SceneObject>>& Members() const { return memberObjects; }

  Event<const OverworldLocation&> onArriveToPosition;
  // Raised as a walk starts, with where it ends.
  Event<const OverworldLocation&> onStartingToMove;

 protected:
  void Update() override;

 private:
  // One object that steps along the waypoints of a walk: a hero, or the whole party aboard its ship.
  struct Mover {
    Weak<SceneObject> object;
    // Its place in the formation, in formation units.
    Vector2 standing;
    std::vector<Vector2> waypoints;
    std::vector<OverworldLocation> locations;
    size_t current = 0;
    // Seconds before it sets out.
    float delay = 0;
    bool isMoving = false;
    float moveSpeed = MOVE_SPEED;
    float rampFrom = MOVE_SPEED;
    float ramp = 1;
  };

  Task<> Escape(std::vector<OverworldLocation> path, Weak<OverworldMapTilesManager> tiles, float waitSeconds);
  void LoadFigures(const std::vector<int32_t>& baseIds, OverworldPartyFormation newFormation);
  void StartWalk(const std::vector<OverworldLocation>& path, bool staggered);
  void Step(Mover& mover, size_t index, float deltaTime);
  void Arrived(size_t index, const OverworldLocation& location);
  void HaltAll();
  // Once nobody walks, the party's own place is the leader's tile again and the heroes stand around it.
  void Settle();
  Vector2 StandingOffset(const Mover& mover) const;
  Vector2 StandingPoint(const Mover& mover, const OverworldLocation& location) const;
  Vector2 AreaCentre(const OverworldLocation& location) const;
  void RebuildMovers();
  void PushSpeed();
  void RefreshPartyMemberVisuals(size_t index);
  // The pace of the owner's walk or sail effect; the plain pace without one.
  void ApplySpeedEffect();
  void SetMoveAnimation(Mover& mover, bool value);
  void Face(SceneObject& figure, bool left);
  // The party's feet on the map's ground, or the ship's sails.
  std::string StepSound() const;

  float figureScale = 0.45f;
  // Formation units to world units, inside a tile's party area.
  float positionScale = 0.6f;
  TemplateRef bubbleTemplate;
  std::vector<Ref<Character>> loadedParty;
  Weak<Player> owner;
  bool shouldShowHp = false;
  std::vector<Weak<SceneObject>> memberObjects;
  // The class of each figure, by which it may serve the next party loaded.
  std::vector<std::string> memberClasses;
  OverworldPartyFormation formation = OverworldPartyFormation::Standard;
  // The heroes walking one by one, or the party itself aboard.
  std::vector<Mover> movers;
  Weak<SceneObject> ship;
  Weak<OverworldMapTilesManager> walkTiles;
  std::optional<OverworldLocation> lastLocation;
  bool isAboard = false;
  bool isWalking = false;
  bool isStopping = false;
  bool isRunning = false;
  bool isAutoExploreSpeed = false;
  bool isSpeedBoost = false;
  float partyMoveSpeed = MOVE_SPEED;
  mutable Vector2 cachedPartyCenterPosition;
  // Only the player's own party is heard walking; the people a map makes in code walk quietly.
  bool playsStepSounds = true;
};

}  // namespace velmora
