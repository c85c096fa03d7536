/*
 * Decides what happens when the party stops on a tile with a requirement, a building or a vehicle.
 * A route pairs a test, IsRelevant, with an action, Handler, whose true result ends the routing.
 * Building tiles go through a second router where order matters: the refusal from a vehicle comes
 * first, then the reward, then tower and tavern, and last the building's own line. The routes
 * reach player, map, progress, signals and speech through the shared bundle, while the tower route
 * also remembers which towers are still locked.
 */
#include "screens/maps_view/encounters/routes/place_routes.h"

#include "core/async/task.h"
#include "core/signals/signal_bus.h"
#include "core/text/string_functions.h"
#include "game/data/consts/reward_consts.h"
#include "game/data/consts/tile_consts.h"
#include "game/maps/explore/explore_signals.h"
#include "game/maps/explore/explore_state_manager.h"
#include "game/maps/explore/party_places.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/overworld/overworld_tile_requirement.h"
#include "game/maps/overworld/overworld_vehicle.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "screens/maps_view/encounters/encounter_seams.h"

namespace velmora {

// ---- Requirements ----

bool RouteTileRequirement::IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle&) {
  return currentTile.HasTileRequirements();
}

// Speaks in either case, but opens the tile only when the party and the rewards held in the
// explore progress meet the requirement. IsRelevant must have passed first, since the requirement
// is used without a null check.
bool RouteTileRequirement::Handler(const OverworldLocation&, OverworldTile& currentTile,
                                   PresentedEventRefBundle& refBundle) {
  const Ref<OverworldTileRequirement> requirement = currentTile.DynamicData()->requirement;
  const bool isMet =
      requirement->IsMet(refBundle.localPlayer->Party(), refBundle.exploreProgress->playerInventory.Rewards());
  const std::string text =
      isMet ? requirement->thingToSayUnlocked : currentTile.GetSomethingToSayAboutTileRequirements();
  // SayAsCharacter, unlike SayOverParty, passes an empty text on, so it is stopped here for both.
  if (!text.empty()) {
    if (currentTile.HasCharacters())
      refBundle.SayAsCharacter(currentTile.Location(), text);
    else
      refBundle.SayOverParty(text);
  }
  // True even when the requirement is not met: the closed tile counts as dealt with, which keeps
  // later routes from acting on it.
  if (!isMet) return true;
  // The id is copied before the requirement leaves the tile, and the signal goes out last, so its
  // listeners meet a tile that is already cleared and refreshed.
  const std::string stateId = requirement->sideQuestStateIdToOpen;
  currentTile.SetTileRequirement({});
  currentTile.Refresh();
  refBundle.signalBus->Fire(LoadSideQuestStateSignal{stateId});
  return true;
}

// ---- Structures ----

RouteStructure::RouteStructure()
    : structureRouter(MakeRoutes<StructRouteCantReach, StructRouteCollectTreasure, StructRouteTower, StructRouteTavern,
                                 StructRouteDefault>()) {}

bool RouteStructure::IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle&) {
  return currentTile.HasStructure();
}

// The inner router looks the tile up again by the player's location. Its routes cannot pass the
// tile back to the outer router, because the result here is true whatever they did.
bool RouteStructure::Handler(const OverworldLocation& playerLocation, OverworldTile&,
                             PresentedEventRefBundle& refBundle) {
  structureRouter.Route(playerLocation, refBundle);
  return true;
}

// On foot this does not apply. Aboard a Ship at MidlandPitsShip both parts of the exception hold,
// so the result is false and the next routes run; the same ship at another structure gives true.
bool StructRouteCantReach::IsRelevant(const OverworldLocation&, OverworldTile& currentTile,
                                      PresentedEventRefBundle& refBundle) {
  const Player& player = *refBundle.localPlayer;
  if (!player.IsOnVehicle()) return false;
  return !(currentTile.TileStructure() == OverworldObject::MidlandPitsShip &&
           player.VehicleType() == OverworldVehicleType::Ship);
}

// True ends the routing before the treasure route, so a reward in the building stays uncollected
// on this stop.
bool StructRouteCantReach::Handler(const OverworldLocation&, OverworldTile&, PresentedEventRefBundle& refBundle) {
  refBundle.SayOverParty(CANT_REACH_TEXT);
  return true;
}

// IsRelevant lets every building through, so the result decides: true when a reward was taken,
// false to give the tower, tavern and default routes their turn. A building with a reward thus
// gives only that on one stop and speaks on the next.
bool StructRouteCollectTreasure::Handler(const OverworldLocation&, OverworldTile& currentTile,
                                         PresentedEventRefBundle& refBundle) {
  const auto bannerFor = [&](const PlayerReward& reward) -> std::optional<std::string> {
    // Only a structure reward in a tavern gets a banner; the empty result for others makes
    // CollectSingleReward use its quick animation.
    if (reward.rewardType != RewardType::structure || !currentTile.IsTavern()) return {};
    return ToUpper(GameConsts::Rewards::QuickAlertTextForStructure(currentTile.TileStructure()));
  };
  return static_cast<bool>(refBundle.CollectSingleReward(currentTile, bannerFor));
}

bool StructRouteTower::IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle&) {
  return currentTile.IsTower();
}

bool StructRouteTower::Handler(const OverworldLocation& playerLocation, OverworldTile& currentTile,
                               PresentedEventRefBundle& refBundle) {
  const OverworldLocation location = currentTile.Location();
  // Adds the tower as locked on the first stop and leaves an existing entry alone, so a freed
  // tower does not lock again.
  const auto [entry, isFirstVisit] = isLocked.try_emplace(location, true);
  // A tower outside the victory conditions says LOCKED_TEXT. Once its location is listed, the next
  // stop turns the entry false and frees it, and the stop after that finds false and says
  // VIEW_TEXT.
  if (entry->second && refBundle.exploreStateManager->VictoryConditions().count(location) > 0) {
    entry->second = false;
    Liberate(playerLocation, currentTile, refBundle);
    return true;
  }
  refBundle.SayOverParty(entry->second ? LOCKED_TEXT : VIEW_TEXT);
  return true;
}

// A Lighthouse changes through its tile data, other towers through a rescue animation that is
// skipped without map visuals. Both then uncover the tiles around the tower, so the view does not
// depend on the visuals.
void StructRouteTower::Liberate(const OverworldLocation& playerLocation, OverworldTile& tower,
                                PresentedEventRefBundle& refBundle) {
  const OverworldLocation location = tower.Location();
  if (tower.TileStructure() == OverworldObject::Lighthouse) {
    const auto lit = MakeRef<OverworldDynamicTileData>(location);
    lit->contentLevel = 1;
    tower.UpdateDynamicData(lit);
  } else if (refBundle.mapVisualUtils) {
    refBundle.mapVisualUtils->AnimateRescuedCharacter(1, playerLocation, location, FREED_TEXT, Vector2{0, -1});
  }
  refBundle.Map().UpdateDiscoverableTiles(location, VIEW_RANGE);
}

bool StructRouteTavern::IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle&) {
  return currentTile.IsTavern();
}

// Runs only after the treasure route returned false, so the tavern has no single reward left to
// give.
bool StructRouteTavern::Handler(const OverworldLocation&, OverworldTile&, PresentedEventRefBundle& refBundle) {
  refBundle.SayOverParty(GameConsts::Structures::TAVERN_ALREADY_FOUND);
  return true;
}

// The same test as RouteStructure's, so this last route takes whatever the earlier ones left.
bool StructRouteDefault::IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle&) {
  return currentTile.HasStructure();
}

bool StructRouteDefault::Handler(const OverworldLocation&, OverworldTile& currentTile,
                                 PresentedEventRefBundle& refBundle) {
  refBundle.SayOverParty(currentTile.GetSomethingToSayAboutStructure());
  return true;
}

// ---- Vehicles ----

bool RouteBoardVehicle::IsRelevant(const OverworldLocation&, OverworldTile& currentTile, PresentedEventRefBundle&) {
  return currentTile.HasVehicles();
}

// The player changes first, the avatar is then updated from that player, and the signal comes last
// so that listeners find the change made. Without map visuals only the avatar step is skipped.
bool RouteBoardVehicle::Handler(const OverworldLocation&, OverworldTile& currentTile,
                                PresentedEventRefBundle& refBundle) {
  Player& player = *refBundle.localPlayer;
  PartyPlaces::Board(player, refBundle.Map(), currentTile);
  if (refBundle.mapVisualUtils) refBundle.mapVisualUtils->UpdatePlayerAvatar(player);
  refBundle.signalBus->Fire(PlayerChangedVehicleSignal{});
  return true;
}

// None asks whether the tile can be crossed without a vehicle, so a tile that only the vehicle can
// cross keeps the party aboard.
bool RouteDisembarkVehicle::IsRelevant(const OverworldLocation&, OverworldTile& currentTile,
                                       PresentedEventRefBundle& refBundle) {
  return refBundle.localPlayer->IsOnVehicle() && currentTile.IsTerrainPassable(OverworldVehicleType::None);
}

// Keeps the same order as boarding, for the same reason.
bool RouteDisembarkVehicle::Handler(const OverworldLocation&, OverworldTile& currentTile,
                                    PresentedEventRefBundle& refBundle) {
  Player& player = *refBundle.localPlayer;
  PartyPlaces::Disembark(player, refBundle.Map(), currentTile);
  if (refBundle.mapVisualUtils) refBundle.mapVisualUtils->UpdatePlayerAvatar(player);
  refBundle.signalBus->Fire(PlayerChangedVehicleSignal{});
  return true;
}

}  // namespace velmora
