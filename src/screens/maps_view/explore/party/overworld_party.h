#pragma once

#include <optional>
#include <vector>

#include "core/text/enum.h"
#include "engine/view.h"
#include "game/maps/overworld/overworld_location.h"
#include "screens/maps_view/explore/party/overworld_party_member.h"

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
  static constexpr float MOVE_SPEED = OverworldMovingObject::MOVE_SPEED;
  static constexpr float RUNNING_FACTOR = 3.0f;
  static constexpr float DEFAULT_SPEED_BOOST_FACTOR = OverworldMovingObject::DEFAULT_SPEED_BOOST_FACTOR;
  static constexpr float AUTO_EXPLORE_BOOST_FACTOR = 2.5f;
  // The heroes set out one after another, this many seconds apart.
  static constexpr float STAGGER_SECONDS = 0.2f;
  // More heroes than this fill a party.
  static constexpr size_t FULL_PARTY = 4;

  // Raised with the party's object and a location: where a walk ends as it starts, and each tile the party reaches.
  using PartyMovedEventHandler = Event<SceneObject&, const OverworldLocation&>;
  // A walk asked for while the party was hidden, made once it is shown again.
  struct MovePartyMembersOnPathParams {
    std::vector<OverworldLocation> path;
    bool animated = true;
    bool destroyOnArriveToFinalDestination = false;
  };
  using Positions = std::vector<std::vector<Vector2>>;

  // Where the hero at `index` of a party of `count` stands in a formation, in formation units (a tile's party area is
  // one unit wide). Aboard a ship the deck's own places count, whatever the formation. A custom formation takes its
  // places from `custom`, the standard ones without it.
  static Vector2 FormationOffset(OverworldPartyFormation formation, size_t index, size_t count, bool isAboard,
                                 const std::optional<Positions>& custom = std::nullopt);

  void Bind(Binder& b) override;

  // With an owner, the party walks, or sails aboard, at the pace that the owner's best walk or sail effect gives while
  // any of the heroes is alive; a party that will not move keeps the pace it has. With `showHp`, a hero who is hurt
  // has a health bar over the head; a fallen hero is a ghost of itself, whose bar is gone. Each hero does what its
  // entry of `defaultAnimationTypes` says, the first entry serving those past its end.
  void LoadParty(const std::vector<Ref<Character>>& heroes,
                 OverworldPartyFormation formation = OverworldPartyFormation::Standard, Weak<Player> owner = {},
                 bool showHp = false, bool willMove = true,
                 const std::vector<AnimationType>& defaultAnimationTypes = {});
  // The people met on a tile, by the base ids of their heroes.
  void LoadPeople(const std::vector<int32_t>& baseIds, OverworldPartyFormation formation,
                  const std::vector<AnimationType>& defaultAnimationTypes = {});
  // Stops everyone and gives the figures back; they stay where they stand but are no longer the party's.
  std::vector<Weak<OverworldPartyMember>> HideParty();
  // The party is gone from the map.
  void ClearParty();
  // Each avatar's health bar and whether it stands or has fallen, as its hero is now.
  void RefreshParty();
  // Every hero falls, and a ship under them breaks up.
  void PartyDied();
  // How many of the heroes shown are immune to that battle status.
  int32_t CountCharactersImmuneToStatus(int32_t battleStatusId) const;
  void SetAnimation(AnimationType type);
  // One for each hero in turn, the last serving the rest; none changes nothing.
  void SetAnimations(const std::vector<AnimationType>& types);
  // A custom formation whose first hero stands there, the others in the middle.
  void OverrideDefualtPartyPosition(Vector2 position);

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
  // the leader was heading for. A party that walks off to be gone loses each hero as it reaches the end, or walks
  // into the fog or off the map, and is gone itself with the last. A party hidden meanwhile sets out when shown.
  Task<> MovePartyMembersOnPath(std::vector<OverworldLocation> path, Weak<OverworldMapTilesManager> tiles,
                                bool animated = true, bool destroyOnArriveToFinalDestination = false);
  void StopMoving() { isStopping = true; }
  // Whether any hero (or the ship) is still on the way.
  bool IsPartyMoving() const;

  // The pace follows these: auto explore sets its own, else a long walk runs.
  void SetAutoExploreSpeed(bool isAutoExplore, bool isSpeedBoost);
  bool IsAutoExploreSpeed() const { return isAutoExploreSpeed; }
  void SetRunning(bool value);
  bool IsRunning() const { return isRunning; }
  void SetPartyMoveSpeed(float value);
  // The pace that the heroes ease into.
  float Speed() const;
  // The pace of the leader at this moment.
  float CurrentSpeed() const;

  int32_t Count() const { return static_cast<int32_t>(memberObjects.size()); }
  const std::vector<Ref<Character>>& LoadedParty() const { return loadedParty; }
  bool IsFull() const { return loadedParty.size() > FULL_PARTY; }
  bool hasLoadedChars() const { return !loadedParty.empty(); }
  Weak<OverworldPartyMember> firstLoadedChar() const;
  const std::vector<Weak<OverworldPartyMember>>& AllPartyMembmers() const { return partyAvatars; }
  // The figures, in the party's order.
  const std::vector<Weak<SceneObject>>& Members() const { return memberObjects; }
  OverworldPartyFormation Formation() const { return formation; }
  // Where the first hero stands (the ship's place aboard), in world units; the party's own place without heroes.
  Vector2 PartyPosition() const;
  // The middle of the heroes shown, in world units; it is worked out again only while someone moves.
  Vector2 partyCenterPosition() const;
  // A bubble with the text over the hero at that place of the party, or over the ship it sails on; none past the end
  // of the party. The caller owns it.
  Weak<SceneObject> SaySomething(const std::string& text, int32_t charIndex);
  // Over a hero chosen at random.
  Weak<SceneObject> SaySomething(const std::string& text);
  // For a party made in code, such as the heroes standing on a tile.
  void Configure(float scale, const TemplateRef& bubble);
  // Waits, hides what it said, walks the path and is gone as it arrives.
  void WalkOff(std::vector<OverworldLocation> path, Weak<OverworldMapTilesManager> tiles, float waitSeconds);

  PartyMovedEventHandler onArriveToPosition;
  PartyMovedEventHandler onStartingToMove;

 protected:
  void OnEnabled() override;
  void LateUpdate() override;

 private:
  struct Figure {
    std::string charClass;
    Ref<Character> hero;
  };

  Task<> Escape(std::vector<OverworldLocation> path, Weak<OverworldMapTilesManager> tiles, float waitSeconds);
  void LoadFigures(const std::vector<Figure>& figures, OverworldPartyFormation newFormation, bool showHp,
                   const std::vector<AnimationType>& defaultAnimationTypes);
  void StartMove(const MovePartyMembersOnPathParams& params);
  void StartWalk(const std::vector<OverworldLocation>& path, bool animated, bool staggered);
  Task<> StartOneAfterAnother(std::vector<OverworldLocation> path, uint32_t walk);
  void PartyMemberArrived(OverworldMovingObject& who, const OverworldLocation& location);
  bool LeavesOnArrival(const OverworldLocation& location) const;
  void Remove(OverworldMovingObject& who);
  void HaltAll();
  // Once nobody walks, the party's own place is the leader's tile again and the heroes stand around it.
  void Settle();
  // Each figure in its place: around the party's point on land, on the deck aboard.
  void Arrange();
  // The hero's place in the formation at `index` of the party, in formation units.
  Vector2 positionForPartyMemeber(size_t index) const;
  Weak<OverworldMovingObject> Leader() const;
  void EnsureShip();
  void PushSpeed();
  // The pace of the owner's walk or sail effect; the plain pace without one.
  void ApplySpeedEffect();
  // The party's feet on the map's ground, or the ship's sails; none for a walk that is not seen.
  std::string StepSound() const;

  float figureScale = 0.45f;
  // Formation units to world units, inside a tile's party area.
  float positionScale = 0.6f;
  TemplateRef bubbleTemplate;
  std::vector<std::string> stepSounds{"explore/step"};
  std::vector<std::string> desertStepSounds{"explore/desert_step"};
  std::vector<std::string> sailSounds{"explore/sail"};
  std::vector<Ref<Character>> loadedParty;
  Weak<Player> owner;
  std::vector<Weak<OverworldPartyMember>> partyAvatars;
  std::vector<Weak<SceneObject>> memberObjects;
  OverworldPartyFormation formation = OverworldPartyFormation::Standard;
  std::optional<Positions> customPartyPosition;
  // The ship the party sails on, and its hull, on whose deck the heroes stand.
  Weak<OverworldMovingObject> vehicleShip;
  // The heroes shown and the ship, heard until the party is hidden.
  Subscriptions heardOfParty{*this, Subscriptions::Until::Destroyed};
  Weak<SceneObject> hull;
  Weak<OverworldMapTilesManager> walkTiles;
  std::optional<OverworldLocation> lastLocation;
  std::optional<MovePartyMembersOnPathParams> movePartyParamsToRun;
  OverworldLocation finalDestination;
  bool destroyOnArriveToFinalDestination = false;
  bool currMovementAnimated = true;
  // Counts the walks, so that a staggered start knows when another walk has replaced its own.
  uint32_t walkNumber = 0;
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
