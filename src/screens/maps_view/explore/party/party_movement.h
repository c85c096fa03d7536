#pragma once

#include <vector>

#include "core/di/inject.h"
#include "engine/view.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/save/places/player_vehicle_data.h"

namespace velmora {

class ISceneContextSignalBus;
class OverworldMap;
class OverworldMapTilesManager;
class OverworldHeroPath;
class OverworldParty;
class OverworldTile;
class Player;

// Walks the local party to a tapped tile along a shortest path. Each tile it reaches uncovers those around it; the
// walk stops short of anything that stands on the way (a structure, people, treasure, a locked tile), and the party
// then reaches that thing's tile: the rules hear of it through PartyReachedLocationSignal.
class PartyMovement : public Component {
 public:
  // How far a party sees.
  static constexpr int32_t VIEW_RANGE = 5;

  void Bind(Binder& b) override;

  void Init(Ref<OverworldMap> map, Ref<Player> player);
  // False when there is no way there, or the party is already walking. A tap may only lead through what the party
  // has seen; auto explore also plans through the fog.
  bool MoveTo(const OverworldLocation& target, bool includeHiddenTiles = false);
  bool IsMoving() const { return isMoving; }
  void StopMovement();
  // The steps that a walk there would take; empty when there is no way.
  std::vector<OverworldLocation> PathTo(const OverworldLocation& target, bool includeHiddenTiles = false) const;

  // The tile at which a walk ended, whether it was reached or met.
  Event<const OverworldLocation&> onMovementEnded;
  // The ship the party sails on, when it is aboard one.
  const PlayerVehicleData& Aboard() const { return aboard; }

 private:
  Task<> Walk(std::vector<OverworldLocation> path, OverworldLocation target);
  void OnStep(const OverworldLocation& location);
  static bool StopsWalk(const OverworldTile& tile);

  Inject<ISceneContextSignalBus> signalBus;
  Weak<OverworldParty> party;
  Weak<OverworldHeroPath> heroPath;
  Weak<OverworldMapTilesManager> tiles;
  Ref<OverworldMap> map;
  Ref<Player> player;
  PlayerVehicleData aboard;
  bool isMoving = false;
};

}  // namespace velmora
