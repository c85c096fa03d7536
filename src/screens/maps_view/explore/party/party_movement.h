#pragma once

#include <vector>

#include "core/di/inject.h"
#include "engine/view.h"
#include "game/maps/explore/party_places.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/save/places/player_vehicle_data.h"

namespace velmora {

class ISceneContextSignalBus;
class OverworldMap;
class OverworldMapTilesManager;
class OverworldCamera;
class OverworldHeroPath;
class OverworldParty;
class OverworldTile;
class Player;

// Walks the local party to a tapped tile along a shortest path. Each tile it reaches uncovers those around it and is
// announced with PartyReachedLocationSignal; the walk stops short of anything that stands on the way (a structure,
// people, treasure, a locked tile), and that thing's tile is then announced as reached. A long walk runs.
class PartyMovement : public Component {
 public:
  // How far a party sees, unless a spell or a lantern lets it see further.
  static constexpr int32_t DEFAULT_REVEAL_RANGE = PartyPlaces::DEFAULT_REVEAL_RANGE;
  // A walk longer than this runs, but for its first step and its last few.
  static constexpr size_t RUN_AFTER_STEPS = 9;
  static constexpr size_t WALK_LAST_STEPS = 3;
  // How long the mark of a refused walk stays.
  static constexpr float REFUSAL_SECONDS = 1.0f;

  // Whether the party runs as it reaches the step at `index` of a walk of `length` steps.
  static bool ShouldRun(size_t index, size_t length);

  void Bind(Binder& b) override;

  void Init(Ref<OverworldMap> map, Ref<Player> player);
  // False when there is no way there (a mark on the tile says so). True at once for the party's own tile, which is
  // met where the party stands. A party on the way halts on its next tile and sets out from there. A tap may only
  // lead through what the party has seen; auto explore also plans through the fog.
  bool MoveParty(const OverworldLocation& location, bool includeHiddenTiles = false);
  // Sets out on a shortest way between the two; false when there is none.
  bool TryMovingToLocation(const OverworldLocation& startLoc, const OverworldLocation& endLoc, bool includeHiddenTiles);
  // Puts the party at once on the player's place.
  void UpdatePlayerPosition(bool animated);
  // Each tile that the party reaches: the player stands there, it is announced and the party sees round it.
  void PartyArrivedToLocation(SceneObject& party, const OverworldLocation& partyLocation);
  bool IsMoving() const { return isMoving; }
  // The party halts on the tile it is heading for.
  void StopParty();

  // The tile at which a walk ended, whether it was reached or met.
  Event<const OverworldLocation&> onMovementEnded;
  // The ship the party sails on, when it is aboard one: the player's own record of it.
  const PlayerVehicleData& Aboard() const;

 private:
  Task<> Walk(std::vector<OverworldLocation> path, OverworldLocation target);
  static bool StopsWalk(const OverworldTile& tile);
  void ShowCantMoveToTile(const OverworldLocation& location);

  Inject<ISceneContextSignalBus> signalBus;
  Weak<OverworldParty> party;
  Weak<OverworldHeroPath> heroPathMarks;
  Weak<OverworldMapTilesManager> tiles;
  Weak<OverworldCamera> overworldCamera;
  TemplateRef pathNotFoundTemplate;
  Ref<OverworldMap> map;
  Ref<Player> player;
  // The steps of the walk under way, and what it stops in front of: the place of the first thing in the way, or of
  // the goal itself.
  std::vector<OverworldLocation> heroPath;
  OverworldLocation heroCurrentTarget;
  // Where the party goes once it halts, when it was sent elsewhere on the way.
  struct Redirect {
    OverworldLocation target;
    bool includeHiddenTiles = false;
  };
  std::optional<Redirect> redirect;
  bool isMoving = false;
  // The party's steps, heard while it walks.
  Subscriptions heardOfWalk{*this, Subscriptions::Until::Destroyed};
};

}  // namespace velmora
