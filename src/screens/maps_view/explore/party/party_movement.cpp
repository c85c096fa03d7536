#include "screens/maps_view/explore/party/party_movement.h"

#include <map>

#include "core/async/waits.h"
#include "core/signals/signal_bus.h"
#include "game/battle/effects/stat_modifier.h"
#include "game/maps/explore/explore_signals.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/overworld/overworld_vehicle.h"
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
  b("heroPath", heroPath);
  b.Optional("overworldCamera", overworldCamera);
  b.Optional("pathNotFoundTemplate", pathNotFoundTemplate);
}

bool PartyMovement::ShouldRun(size_t index, size_t length) {
  return index >= 1 && length > RUN_AFTER_STEPS && length - 1 - index > WALK_LAST_STEPS;
}

void PartyMovement::Init(Ref<OverworldMap> newMap, Ref<Player> newPlayer) {
  map = std::move(newMap);
  player = std::move(newPlayer);
  aboard = {};
}

bool PartyMovement::StopsWalk(const OverworldTile& tile) {
  return tile.HasStructure() || tile.HasCharacters() || tile.HasRewards(false) || tile.HasTileRequirements();
}

std::vector<OverworldLocation> PartyMovement::PathTo(const OverworldLocation& target, bool includeHiddenTiles) const {
  if (!map || !player || !map->TryGetTile(target)) return {};
  const OverworldLocation start = player->GetOverworldLocation();
  if (start == target) return {target};
  PathOptions options{
      .playerVehicleData = &aboard, .allowVehicleChange = true, .includeHiddenTiles = includeHiddenTiles};
  return map->GetPath(start, target, options);
}

bool PartyMovement::MoveTo(const OverworldLocation& target, bool includeHiddenTiles) {
  if (!map || !player) return false;
  if (isMoving) {
    // A new goal on the way: the party halts on the next tile and sets out from there.
    if (!map->TryGetTile(target)) return false;
    redirect = Redirect{target, includeHiddenTiles};
    StopMovement();
    return true;
  }
  // The party's own tile is met where it stands, so that a goal under its feet is still reached by a tap.
  if (target == player->GetOverworldLocation()) {
    signalBus->Fire(PartyReachedLocationSignal{target});
    return true;
  }
  std::vector<OverworldLocation> path = PathTo(target, includeHiddenTiles);
  if (path.empty()) {
    ShowCantMoveToTile(target);
    return false;
  }
  // The party walks up to what stands in the way and meets it from the tile before.
  std::vector<OverworldLocation> walk;
  OverworldLocation met = target;
  for (const OverworldLocation& step : path) {
    const Ref<OverworldTile>& tile = map->GetTile(step);
    if (StopsWalk(*tile) && step != player->GetOverworldLocation()) {
      met = step;
      break;
    }
    walk.push_back(step);
  }
  if (walk.size() == 1 && walk.front() == player->GetOverworldLocation()) walk.clear();
  isMoving = true;
  heroPath->ShowPath(player->GetOverworldLocation(), walk, met);
  if (overworldCamera) overworldCamera->CenterScreenOnParty(true);
  StartRoutine(Walk(std::move(walk), met));
  return true;
}

void PartyMovement::ShowCantMoveToTile(const OverworldLocation& location) {
  const auto position = tiles ? tiles->GetPositionByLocation(location) : std::nullopt;
  if (!position || !pathNotFoundTemplate) return;
  const Weak<SceneObject> mark = Instantiate<SceneObject>(pathNotFoundTemplate, tiles->ObjectsRoot());
  if (!mark) return;
  mark->SetName("Refusal");
  mark->SetWorldPosition(*position);
  mark->SetActive(true);
  StartRoutine([](Weak<SceneObject> shown) -> Task<> {
    co_await WaitSeconds(REFUSAL_SECONDS);
    if (shown) shown->Destroy();
  }(mark));
}

int32_t PartyMovement::RevealRange() const {
  const auto effect = player->GetBestActiveOverworldEffect(StatModifierTypes::OverworldViewRange);
  if (!effect) return VIEW_RANGE;
  return static_cast<int32_t>(std::ceil(effect->GetModifiedValue(static_cast<float>(VIEW_RANGE), false)));
}

void PartyMovement::StopMovement() {
  if (party) party->StopMoving();
}

Task<> PartyMovement::Walk(std::vector<OverworldLocation> path, OverworldLocation target) {
  // Also when the walk is cut short with the scene.
  bool isDone = false;
  const auto finish = [this, &isDone] {
    if (std::exchange(isDone, true)) return;
    isMoving = false;
    walkPath.clear();
    if (party) {
      party->onStep.Remove(this, &PartyMovement::OnStep);
      party->SetRunning(false);
    }
    if (heroPath) heroPath->HidePath();
  };
  const ScopeGuard done(finish);
  walkPath = path;
  bool isStopped = false;
  if (!path.empty()) {
    party->onStep.Add(this, &PartyMovement::OnStep);
    co_await party->WalkAlong(path, tiles);
    isStopped = player->GetOverworldLocation() != path.back();
  }
  finish();
  const auto next = std::exchange(redirect, std::nullopt);
  if (isStopped) {
    // Stopped on the way: the walk ends where the party stands, unless it was sent elsewhere.
    if (next && MoveTo(next->target, next->includeHiddenTiles)) co_return;
    onMovementEnded(player->GetOverworldLocation());
    co_return;
  }
  // Sent elsewhere just as it arrived on a free tile: it sets out again.
  if (next && !path.empty() && target == path.back() && MoveTo(next->target, next->includeHiddenTiles)) co_return;
  // Each tile walked onto was announced on arrival; what stood in the way is met now.
  if (path.empty() || target != path.back()) signalBus->Fire(PartyReachedLocationSignal{target});
  onMovementEnded(target);
}

void PartyMovement::OnStep(const OverworldLocation& location) {
  player->SetOverworldLocation(location);
  const auto at = std::ranges::find(walkPath, location);
  party->SetRunning(at != walkPath.end() && ShouldRun(static_cast<size_t>(at - walkPath.begin()), walkPath.size()));
  const Ref<OverworldTile>& tile = map->GetTile(location);
  const bool onWater = tile->StaticData()->IsWater();
  if (onWater && !aboard.isOn && tile->HasVehicles()) {
    aboard = {OverworldVehicle(*map, tile->DynamicData()->vehicleData).vehicleNumber, location};
  } else if (aboard.isOn && onWater) {
    aboard.location = location;
    map->ResetMapVehicles(&aboard);
  } else if (aboard.isOn) {
    // Ashore: the ship stays on the last water tile.
    aboard = {};
  }
  party->SetAboard(aboard.isOn);
  tiles->SetPartyLocation(aboard.isOn ? std::optional(location) : std::nullopt);
  if (!map->IsFullyVisibleToPlayer()) map->UpdateDiscoverableTiles(location, RevealRange());
  heroPath->RemovePathArrow(location);
  if (overworldCamera) overworldCamera->CenterScreenOnParty(true);
  signalBus->Fire(PartyReachedLocationSignal{location});
}

}  // namespace velmora
