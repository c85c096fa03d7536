/*
 * Keeps map tiles in step with the server and sends the player's actions on mines. Listeners turn
 * database changes into tile events, with StopMapRefresh ending those that GetMapOnlineTileData
 * began. Actions build their fields with TileParams, go through CallGateway and have the reply
 * read by a small coroutine that returns a value, an error or an empty result. The league's data
 * must be valid before a tile path is built, since the path contains its group.
 */
#include <nlohmann/json.hpp>

#include "core/log/vortisan_logger.h"
#include "game/arena/arena_league.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/backend/client/firebase_manager.h"
#include "game/backend/client/records.h"
#include "game/backend/contract/server_contract.h"
#include "game/data/heroes/character_data.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/player/items/consumable_item_data.h"
#include "game/progress/mines/mine.h"

namespace velmora {

using VortisanLogger::LogError;

namespace {

namespace Params = ServerContract::Params::Leagues;
namespace TileActions = ServerContract::Params::TileActions;
namespace Replies = ServerContract::Replies::Leagues;

// Map 3 and group 12 give the step "3/12", so each group has its own set of tiles for a map.
// league.data is dereferenced unchecked, which is why the callers test IsDataValid first.
DatabaseQuery DynamicTiles(const ArenaLeague& league, int32_t mapId) {
  return DatabaseQuery(ServerContract::Paths::MAPS)
      .Child(Format("{0}/{1}", mapId, league.data->group))
      .Child(ServerContract::Paths::Steps::DYNAMIC_TILES);
}

// Takes and returns the fields by value, so a call can wrap TileParams directly inside the
// request.
FunctionParams WithAction(FunctionParams params, const char* action) {
  params[Params::ACTION] = action;
  return params;
}

std::string RawJsonOf(const std::optional<DataSnapshot>& snapshot) { return snapshot ? snapshot->RawJson() : ""; }

DataSnapshot ReplyOf(const Json& reply) { return DataSnapshot(DatabaseQuery(), reply); }

// Reads the seed for a started battle. The optional can be empty after a successful call too, as
// it is whatever AsLong makes of the reply.
Task<std::optional<int64_t>> DiceSeed(Task<BackendResult<Json>> call) {
  const BackendResult<Json> answer = co_await call;
  if (!answer.IsOk()) co_return std::nullopt;
  co_return ReplyOf(answer.Value()).Child(Replies::SEED).AsLong();
}

Task<OnlineTile> SavedTile(Task<BackendResult<Json>> call) {
  const BackendResult<Json> answer = co_await call;
  if (!answer.IsOk()) co_return {};
  const DataSnapshot reply = ReplyOf(answer.Value());
  // Both parts must be present. A reply with just one of them counts as a failure and gives a
  // default OnlineTile, so the caller never gets half a tile.
  if (!reply.HasChild(Replies::TILE_INFO) || !reply.HasChild(Replies::EXTENDED_INFO)) co_return {};
  co_return {reply.Child(Replies::TILE_INFO).RawJson(), reply.Child(Replies::EXTENDED_INFO).RawJson()};
}

Task<BackendResult<int32_t>> CollectedAmount(Task<BackendResult<Json>> call) {
  const BackendResult<Json> answer = co_await call;
  if (!answer.IsOk()) co_return BackendResult<int32_t>(answer.Error(), ResultErrorReportMode::None);
  const DataSnapshot reply = ReplyOf(answer.Value());
  // Without this check a successful call that names no amount could pass for a collection.
  if (!reply.HasChild(Replies::AMOUNT))
    co_return BackendResult<int32_t>({"Could not collect"}, ResultErrorReportMode::None);
  co_return BackendRecords::ReadInt(reply.Child(Replies::AMOUNT));
}

// A failed call keeps its own error; otherwise the cost is read straight from the reply.
Task<BackendResult<int32_t>> EnergyCost(Task<BackendResult<Json>> call) {
  const BackendResult<Json> answer = co_await call;
  if (!answer.IsOk()) co_return BackendResult<int32_t>(answer.Error(), ResultErrorReportMode::None);
  co_return BackendRecords::ReadInt(ReplyOf(answer.Value()).Child(Replies::ENERGY_COST));
}

}  // namespace

// Adds a live listener for all tiles of one map. True says that the listener was added, not that
// tiles have arrived; those come later through OnOnlineTileChanged.
bool FirebaseManager::GetMapOnlineTileData(Ref<ArenaLeague> league, int32_t mapId) {
  if (!IsDBReady()) {
    VortisanLogger::LogWarning("Trying to get online tiles, DB isn't ready");
    return false;
  }
  if (!league || !league->IsDataValid()) {
    LogError(league ? "Trying to get online tiles but league is invalid"
                    : "Trying to get online tiles but league is null");
    return false;
  }
  // A notice, not a limit: the map is added all the same. With an expected count of 3, the fourth
  // map logs "Max: 3" and raises the count to 4, so a fifth would log "Max: 4". Raising it keeps
  // the equality test working as the list grows.
  if (currMapRefs.size() == expectedMapCount) {
    LogError(Format("GetMapOnlineTileData got more maps than expected (Max: {0})", expectedMapCount++));
  }
  // Remembered so that StopMapRefresh can later remove the listener with the very same query. A
  // map requested twice is listed twice.
  currMapRefs.push_back(DynamicTiles(*league, mapId));
  database->Listen(currMapRefs.back(), Kind::Value, this, &FirebaseManager::MapTileChanged);
  return true;
}

void FirebaseManager::StopMapRefresh() {
  // The exchange empties the member before the first listener is removed, and the old list lives
  // until the loop ends. A second call then finds nothing to do.
  for (const DatabaseQuery& map : std::exchange(currMapRefs, {}))
    database->Unlisten(map, Kind::Value, this, &FirebaseManager::MapTileChanged);
}

// Follows the player's own tiles on every map of the arena, together with the time of the next
// attack and the personal score. These queries are not put in currMapRefs, so StopMapRefresh
// leaves them running.
void FirebaseManager::ListenToLeagueOwnerTiles(Ref<ArenaLeague> league) {
  if (!league || !league->IsDataValid()) return LogError("Tried to listen to an invalid league");
  const DatabaseQuery nextAttack = DatabaseQuery(ServerContract::Paths::LEAGUES_USERS)
                                       .Child(userId)
                                       .Child(league->LeagueName())
                                       .Child(ServerContract::Paths::Steps::NEXT_ATTACK);
  database->Listen(nextAttack, Kind::Value, this, &FirebaseManager::NextAttackUpdated);
  ListenToPersonalScore(*league);
  for (const int32_t mapId : GetArenaDefinition(league->GetArenaType()).mapIds) {
    const DatabaseQuery owned =
        DynamicTiles(*league, mapId).OrderByChild(OverworldDynamicTileData::Keys::OWNER_ID).EqualTo(userId);
    // The three kinds complement each other: added and removed tell when a tile enters or leaves
    // the player's possession, while Value also reports changes to tiles already owned. A new tile
    // can arrive through both added and Value, so it may be announced more than once.
    database->Listen(owned, Kind::ChildAdded, this, &FirebaseManager::OwnedTileAdded);
    database->Listen(owned, Kind::ChildRemoved, this, &FirebaseManager::OwnedTileRemoved);
    database->Listen(owned, Kind::Value, this, &FirebaseManager::MapTileChanged);
  }
}

// A Value snapshot is the node that contains the tiles, so its children are walked. Every tile in
// it is announced, not just the one that changed.
void FirebaseManager::MapTileChanged(const DatabaseEvent& event) {
  for (const DataSnapshot& tile : event.snapshot.Children()) HandleMapDataChanged(tile);
}

// The tile's key is its location, which is how an event finds its place on the map.
void FirebaseManager::HandleMapDataChanged(const DataSnapshot& tile) {
  OnOnlineTileChanged(OverworldLocation(tile.Key()), tile.RawJson(), "");
}

void FirebaseManager::OwnedTileAdded(const DatabaseEvent& event) {
  if (event.error) return LogError("HandleMapDataChanged - empty snapshot");
  // For an added child the snapshot is the tile itself, so unlike in MapTileChanged there are no
  // children to walk.
  HandleMapDataChanged(event.snapshot);
}

void FirebaseManager::OwnedTileRemoved(const DatabaseEvent& event) {
  // Also reached when the tile still exists but has a new owner, since it then no longer fits the
  // owner filter.
  if (!event.error) OnOnlineTileLost(OverworldLocation(event.snapshot.Key()));
}

void FirebaseManager::NextAttackUpdated(const DatabaseEvent& event) {
  if (event.error) return LogDatabaseError(*event.error);
  // The value sits directly beneath the league's node, so the parent key is the league name. A
  // time that is missing or not a number is passed on as 0.
  OnPlayerNextAttackUpdated(event.snapshot.ParentKey(), event.snapshot.AsLong().value_or(0));
}

// Reads a mine's tile and its extended info once, announces them and returns the same data. The
// league and mine are held by value, so they survive the waits.
Task<OnlineTile> FirebaseManager::RefreshMine(Ref<ArenaLeague> league, Ref<Mine> mine) {
  const auto refused = [](const char* why) {
    LogError(why);
    return OnlineTile();
  };
  if (!mine) co_return refused("RefreshMine - Mine to refresh is null");
  if (!league) co_return refused("RefreshMine - League is null");
  if (!league->IsDataValid()) co_return refused("RefreshMine - League data isn't valid");

  const OverworldLocation location = mine->Location();
  const DatabaseQuery tiles = DynamicTiles(*league, location.mapID);
  // Stays set across both reads and is cleared before the event is raised, so receivers of that
  // event find the mine no longer waiting.
  mine->waitingForOnlineUpdates = true;
  // Extended info lies in a sibling node of the dynamic tiles, hence the step up to the parent.
  // This task is created before the other read is awaited, so the two reads can overlap instead of
  // following one another.
  const auto extendedRead =
      GetValueAsyncOnce(tiles.Parent().Child(ServerContract::Paths::Steps::EXTENDED_TILES).Child(location.ToString()));
  OnlineTile read{.tileJson = RawJsonOf(co_await GetValueAsyncOnce(tiles.Child(location.ToString())))};
  read.extendedJson = RawJsonOf(co_await extendedRead);
  mine->waitingForOnlineUpdates = false;
  OnOnlineTileChanged(location, read.tileJson, read.extendedJson);
  co_return read;
}

// Refuses with a finished task holding a default OnlineTile, the same result that SavedTile gives
// for a failed call, so callers cannot tell the two apart except by the log.
Task<OnlineTile> FirebaseManager::SaveCharactersToOnlineTile(Ref<ArenaLeague> league, const OverworldLocation& location,
                                                             const std::vector<CharacterDTO>& characters) {
  const auto refused = [](const char* why) {
    LogError(why);
    return TaskFromResult(OnlineTile());
  };
  // Null has to be ruled out first, because the tests after it dereference the league.
  if (!league) return refused("Trying to set characters but league is null");
  if (!league->IsDataValid()) return refused("Trying to set characters but league data isn't valid");
  // Less than one second left counts as ended: 0 is refused, 1 still goes through.
  if (league->SecondsToEndOfCycle() < 1) return refused("Trying to set characters on an ended league");
  if (location.IsZero()) return refused("Trying to set characters to a zeroed location");

  FunctionParams params = TileParams(*league, location);
  params[Params::CHARACTERS] = ToJson(characters);
  return SavedTile(CallGateway(ServerContract::Functions::MAPS_SET_CHARACTERS_ON_TILE, std::move(params)));
}

// The action name tells the server what to do with the tile; the same server function also serves
// battles, upgrades and items. Success carries the amount from the reply.
Task<BackendResult<int32_t>> FirebaseManager::NotifyCollectedMine(const ArenaLeague& league,
                                                                  const OverworldLocation& location) {
  return CollectedAmount(CallGateway(ServerContract::Functions::LEAGUES_PERFORM_TILE_ACTION,
                                     WithAction(TileParams(league, location), TileActions::COLLECT)));
}

// Sends the energy log along with the action and returns the dice seed from the server's reply.
// Callers must handle an empty optional before they begin the battle.
Task<std::optional<int64_t>> FirebaseManager::StartTileBattle(const ArenaLeague& league,
                                                              const OverworldLocation& location,
                                                              const EnergyUsageLog& energyUsageLog) {
  return DiceSeed(CallGateway(ServerContract::Functions::LEAGUES_PERFORM_TILE_ACTION,
                              WithAction(TileParams(league, location, energyUsageLog), TileActions::START_BATTLE)));
}

Task<bool> FirebaseManager::UpgradeTile(const ArenaLeague& league, const OverworldLocation& location) {
  return Succeeds(CallGateway(ServerContract::Functions::LEAGUES_PERFORM_TILE_ACTION,
                              WithAction(TileParams(league, location), TileActions::LEVEL_UP)));
}

// Sends the item's value as well as its id, on top of the fields that name the tile.
Task<bool> FirebaseManager::UseItemWithTile(const ArenaLeague& league, const OverworldLocation& location,
                                            const ConsumableItemData& item) {
  FunctionParams params = WithAction(TileParams(league, location), TileActions::USE_ITEM);
  params[Params::VALUE] = item.value;
  params[Params::ITEM_ID] = item.itemID;
  return Succeeds(CallGateway(ServerContract::Functions::LEAGUES_PERFORM_TILE_ACTION, std::move(params)));
}

// Has a server function of its own instead of going through the tile actions, and reports just
// whether the call succeeded.
Task<bool> FirebaseManager::AbandonMine(const ArenaLeague& league, const OverworldLocation& location,
                                        const EnergyUsageLog& energyUsageLog) {
  return Succeeds(
      CallGateway(ServerContract::Functions::MAPS_ABANDON_TILE, TileParams(league, location, energyUsageLog)));
}

// Asks the server about the tile before a match and returns the energy cost from its reply.
Task<BackendResult<int32_t>> FirebaseManager::ValidateMineBeforeMatch(const ArenaLeague& league,
                                                                      const OverworldLocation& location,
                                                                      const std::string& defenderId) {
  FunctionParams params = TileParams(league, location);
  // An empty id is left out of the request, so the field is present only when there is a defender
  // to name.
  if (!defenderId.empty()) params[Params::DEFENDER_ID] = defenderId;
  return EnergyCost(CallGateway(ServerContract::Functions::MAPS_VALIDATE_TILE_BEFORE_MATCH, std::move(params)));
}

}  // namespace velmora
