#include "screens/maps_view/explore/party/party_movement.h"

#include <map>

#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "game/maps/explore/explore_signals.h"
#include "game/maps/explore/party_places.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/player/player.h"
#include "screens/maps_view/explore/camera/overworld_camera.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"
#include "screens/maps_view/explore/party/overworld_hero_path.h"
#include "screens/maps_view/explore/party/overworld_party.h"

namespace velmora {

void PartyMovement::Bind(Binder& b) {
  Component::Bind(b);
  b("party", party);
  b("tiles", tiles);
  b("heroPathMarks", heroPathMarks);
  b.Optional("overworldCamera", overworldCamera);
  b.Optional("pathNotFoundTemplate", pathNotFoundTemplate);
}

const PlayerVehicleData& PartyMovement::Aboard() const {
  static const PlayerVehicleData none;
  const Ref<PlayerVehicleData> own = player ? player->VehicleData() : nullptr;
  return own ? *own : none;
}

bool PartyMovement::ShouldRun(size_t index, size_t length) {
  return index >= 1 && length > RUN_AFTER_STEPS && length - 1 - index > WALK_LAST_STEPS;
}

void PartyMovement::Init(Ref<OverworldMap> newMap, Ref<Player> newPlayer) {
  map = std::move(newMap);
  player = std::move(newPlayer);
}

bool PartyMovement::StopsWalk(const OverworldTile& tile) {
  return tile.HasStructure() || tile.HasCharacters() || tile.HasRewards(false) || tile.HasTileRequirements();
}

bool PartyMovement::MoveParty(const OverworldLocation& location, bool includeHiddenTiles) {
  if (!map || !player) return false;
  const OverworldLocation start = PartyPlaces::SetOut(*player);
  if (!map->TryGetTile(start) || !map->TryGetTile(location)) {
    VortisanLogger::LogWarning(Format("Trying to move to invalid map location (map: {0}, startLoc: {1}, location: {2})",
                                      map->MapID(), start.ToString(), location.ToString()));
    return false;
  }
  if (isMoving) {
    // A new goal on the way: the party halts on the next tile and sets out from there.
    redirect = Redirect{location, includeHiddenTiles};
    StopParty();
    return true;
  }
  // The party's own tile is met where it stands, so that a goal under its feet is still reached by a tap.
  if (location == start) {
    signalBus->Fire(PartyReachedLocationSignal{location});
    return true;
  }
  if (TryMovingToLocation(start, location, includeHiddenTiles)) return true;
  ShowCantMoveToTile(location);
  return false;
}

bool PartyMovement::TryMovingToLocation(const OverworldLocation& startLoc, const OverworldLocation& endLoc,
                                        bool includeHiddenTiles) {
  PathOptions options{
      .playerVehicleData = &Aboard(), .allowVehicleChange = true, .includeHiddenTiles = includeHiddenTiles};
  const std::vector<OverworldLocation> path = map->GetPath(startLoc, endLoc, options);
  if (path.empty()) return false;
  // The party walks up to what stands in the way and meets it from the tile before; a ship sails up to the shore, which
  // the party then steps onto, leaving the ship on the water.
  std::vector<OverworldLocation> walk;
  heroCurrentTarget = endLoc;
  const bool isAboard = player->IsOnVehicle();
  for (const OverworldLocation& step : path) {
    const Ref<OverworldTile>& tile = map->GetTile(step);
    const bool isShore = isAboard && tile->IsTerrainPassable(OverworldVehicleType::None);
    if ((StopsWalk(*tile) || isShore) && step != startLoc) {
      heroCurrentTarget = step;
      break;
    }
    walk.push_back(step);
  }
  if (walk.size() == 1 && walk.front() == startLoc) walk.clear();
  isMoving = true;
  heroPathMarks->ShowPath(startLoc, walk, heroCurrentTarget);
  if (overworldCamera) overworldCamera->CenterScreenOnParty(true);
  StartRoutine(Walk(std::move(walk), heroCurrentTarget));
  return true;
}

void PartyMovement::UpdatePlayerPosition(bool animated) {
  if (!party || !player || !tiles) return;
  if (const auto place = tiles->GetPositionByLocation(player->GetOverworldLocation())) party->PlaceAt(*place);
  if (overworldCamera) overworldCamera->CenterScreenOnParty(animated);
}

void PartyMovement::ShowCantMoveToTile(const OverworldLocation& location) {
  const auto position = tiles ? tiles->GetPositionByLocation(location) : std::nullopt;
  if (!position || !pathNotFoundTemplate) return;
  const Weak<SceneObject> mark = Instantiate<SceneObject>(pathNotFoundTemplate, tiles->ObjectsRoot());
  if (!mark) return;
  mark->SetName("Refusal");
  mark->SetWorldPosition(*position);
  mark->SetActive(true);
  After(REFUSAL_SECONDS, [shown = mark] {
    if (shown) shown->Destroy();
  });
}

void PartyMovement::StopParty() {
  if (party) party->StopMoving();
}

Task<> PartyMovement::Walk(std::vector<OverworldLocation> path, OverworldLocation target) {
  // Also when the walk is cut short with the scene.
  bool isDone = false;
  const auto finish = [this, &isDone] {
    if (std::exchange(isDone, true)) return;
    isMoving = false;
    heroPath.clear();
    heardOfWalk.End();
    if (party) party->SetRunning(false);
    if (heroPathMarks) heroPathMarks->HidePath();
  };
  const ScopeGuard done(finish);
  heroPath = path;
  bool isStopped = false;
  if (!path.empty()) {
    heardOfWalk.Add(party->onArriveToPosition, &PartyMovement::PartyArrivedToLocation);
    co_await party->MovePartyMembersOnPath(path, tiles);
    isStopped = player->GetOverworldLocation() != path.back();
  }
  finish();
  const auto next = std::exchange(redirect, std::nullopt);
  if (isStopped) {
    // Stopped on the way: the walk ends where the party stands, unless it was sent elsewhere.
    if (next && MoveParty(next->target, next->includeHiddenTiles)) co_return;
    onMovementEnded(player->GetOverworldLocation());
    co_return;
  }
  // Sent elsewhere just as it arrived on a free tile: it sets out again.
  if (next && !path.empty() && target == path.back() && MoveParty(next->target, next->includeHiddenTiles)) co_return;
  // Each tile walked onto was announced on arrival; what stood in the way is met now.
  if (path.empty() || target != path.back()) signalBus->Fire(PartyReachedLocationSignal{target});
  onMovementEnded(target);
}

void PartyMovement::PartyArrivedToLocation(SceneObject&, const OverworldLocation& location) {
  const bool isAboard = PartyPlaces::Arrive(*player, location);
  const auto at = std::ranges::find(heroPath, location);
  party->SetRunning(at != heroPath.end() && ShouldRun(static_cast<size_t>(at - heroPath.begin()), heroPath.size()));
  party->SetAboard(isAboard);
  tiles->SetPartyLocation(isAboard ? std::optional(location) : std::nullopt);
  PartyPlaces::Reveal(*map, *player, location);
  heroPathMarks->RemovePathArrow(location);
  if (overworldCamera) overworldCamera->CenterScreenOnParty(true);
  signalBus->Fire(PartyReachedLocationSignal{location});
}

}  // namespace velmora
