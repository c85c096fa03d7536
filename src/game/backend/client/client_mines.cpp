#include "core/log/vortisan_logger.h"
#include "game/arena/arena_league.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/backend/client/firebase_manager.h"
#include "game/backend/client/records.h"
#include "game/backend/contract/server_contract.h"
#include "game/data/heroes/character_data.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/player/items/consumable_item_data.h"
#include "game/progress/mines/mine.h"

namespace velmora {

using VortisanLogger::LogError;

namespace {

DatabaseQuery DynamicTiles(const ArenaLeague& league, int32_t mapId) {
  return DatabaseQuery(ServerContract::Paths::MAPS).Child(Format("{0}/{1}/dynamicTiles", mapId, league.data->group));
}

FunctionParams WithAction(FunctionParams params, const char* action) {
  params["action"] = action;
  return params;
}

std::string RawJsonOf(const std::optional<DataSnapshot>& snapshot) { return snapshot ? snapshot->RawJson() : ""; }

}  // namespace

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
  if (currMapRefs.size() == expectedMapCount) {
    LogError(Format("GetMapOnlineTileData got more maps than expected (Max: {0})", expectedMapCount++));
  }
  currMapRefs.push_back(DynamicTiles(*league, mapId));
  database->Listen(currMapRefs.back(), Kind::Value, this, &FirebaseManager::MapTileChanged);
  return true;
}

void FirebaseManager::StopMapRefresh() {
  for (const DatabaseQuery& map : std::exchange(currMapRefs, {}))
    database->Unlisten(map, Kind::Value, this, &FirebaseManager::MapTileChanged);
}

void FirebaseManager::ListenToLeagueOwnerTiles(Ref<ArenaLeague> league) {
  if (!league || !league->IsDataValid()) return LogError("Tried to listen to an invalid league");
  const DatabaseQuery nextAttack = DatabaseQuery(ServerContract::Paths::LEAGUES_USERS)
                                       .Child(Format("{0}/{1}/nextAttack", userId, league->LeagueName()));
  database->Listen(nextAttack, Kind::Value, this, &FirebaseManager::NextAttackUpdated);
  ListenToPersonalScore(*league);
  for (const int32_t mapId : GetArenaDefinition(league->GetArenaType()).mapIds) {
    const DatabaseQuery owned = DynamicTiles(*league, mapId).OrderByChild("ownerId").EqualTo(userId);
    database->Listen(owned, Kind::ChildAdded, this, &FirebaseManager::OwnedTileAdded);
    database->Listen(owned, Kind::ChildRemoved, this, &FirebaseManager::OwnedTileRemoved);
    database->Listen(owned, Kind::Value, this, &FirebaseManager::MapTileChanged);
  }
}

void FirebaseManager::MapTileChanged(const DatabaseEvent& event) {
  for (const DataSnapshot& tile : event.snapshot.Children()) HandleMapDataChanged(tile);
}

void FirebaseManager::HandleMapDataChanged(const DataSnapshot& tile) {
  OnOnlineTileChanged(OverworldLocation(tile.Key()), tile.RawJson(), "");
}

void FirebaseManager::OwnedTileAdded(const DatabaseEvent& event) {
  if (event.error) return LogError("HandleMapDataChanged - empty snapshot");
  HandleMapDataChanged(event.snapshot);
}

void FirebaseManager::OwnedTileRemoved(const DatabaseEvent& event) {
  if (!event.error) OnOnlineTileLost(OverworldLocation(event.snapshot.Key()));
}

void FirebaseManager::NextAttackUpdated(const DatabaseEvent& event) {
  if (event.error) return LogDatabaseError(*event.error);
  OnPlayerNextAttackUpdated(event.snapshot.ParentKey(), event.snapshot.AsLong().value_or(0));
}

Task<> FirebaseManager::RefreshMine(Ref<ArenaLeague> league, Ref<Mine> mine, TileCallback onCompletion) {
  if (!mine) co_return LogError("RefreshMine - Mine to refresh is null");
  if (!league) co_return LogError("RefreshMine - League is null");
  if (!league->IsDataValid()) co_return LogError("RefreshMine - League data isn't valid");

  const OverworldLocation location = mine->Location();
  const DatabaseQuery tiles = DynamicTiles(*league, location.mapID);
  mine->waitingForOnlineUpdates = true;
  const auto extendedRead = GetValueAsyncOnce(tiles.Parent().Child("extendedTiles").Child(location.ToString()));
  const std::string tile = RawJsonOf(co_await GetValueAsyncOnce(tiles.Child(location.ToString())));
  const std::string extended = RawJsonOf(co_await extendedRead);
  mine->waitingForOnlineUpdates = false;
  OnOnlineTileChanged(location, tile, extended);
  CallIfSet(onCompletion, tile, extended);
}

void FirebaseManager::SaveCharactersToOnlineTile(Ref<ArenaLeague> league, const OverworldLocation& location,
                                                 const std::vector<CharacterDTO>& characters, TileCallback onComplete) {
  if (!league) return LogError("Trying to set characters but league is null");
  if (!league->IsDataValid()) return LogError("Trying to set characters but league data isn't valid");
  if (league->SecondsToEndOfCycle() < 1) return LogError("Trying to set characters on an ended league");
  if (location.IsZero()) return LogError("Trying to set characters to a zeroed location");

  FunctionParams params = TileParams(*league, location);
  params["characters"] = ToJson(characters);
  const auto onReply = [onComplete](const DataSnapshot& reply) {
    if (!reply.HasChild("tileInfo") || !reply.HasChild("extendedInfo")) return CallIfSet(onComplete, "", "");
    CallIfSet(onComplete, reply.Child("tileInfo").RawJson(), reply.Child("extendedInfo").RawJson());
  };
  ExecuteRemoteFunction(ServerContract::Functions::MAPS_SET_CHARACTERS_ON_TILE, params, onReply,
                        [onComplete](const std::string&) { CallIfSet(onComplete, "", ""); });
}

void FirebaseManager::NotifyCollectedMine(const ArenaLeague& league, const OverworldLocation& location,
                                          IntCallback onCollect, TextCallback onError) {
  const auto onReply = [=](const DataSnapshot& reply) {
    if (!reply.HasChild("amount")) return CallIfSet(onError, "Could not collect");
    CallIfSet(onCollect, BackendRecords::ReadInt(reply.Child("amount")));
  };
  ExecuteRemoteFunction(ServerContract::Functions::LEAGUES_PERFORM_TILE_ACTION,
                        WithAction(TileParams(league, location), "collect"), onReply, onError);
}

void FirebaseManager::StartTileBattle(const ArenaLeague& league, const OverworldLocation& location,
                                      const EnergyUsageLog& energyUsageLog, Callback onFail) {
  ExecuteRemoteFunction(ServerContract::Functions::LEAGUES_PERFORM_TILE_ACTION,
                        WithAction(TileParams(league, location, energyUsageLog), "startBattle"), nullptr,
                        [onFail](const std::string&) { CallIfSet(onFail); });
}

void FirebaseManager::UpgradeTile(const ArenaLeague& league, const OverworldLocation& location, Callback onFail) {
  ExecuteRemoteFunction(ServerContract::Functions::LEAGUES_PERFORM_TILE_ACTION,
                        WithAction(TileParams(league, location), "levelUp"), nullptr,
                        [onFail](const std::string&) { CallIfSet(onFail); });
}

void FirebaseManager::UseItemWithTile(const ArenaLeague& league, const OverworldLocation& location,
                                      const ConsumableItemData& item, JsonCallback onSuccess, TextCallback onFail) {
  FunctionParams params = WithAction(TileParams(league, location), "useItem");
  params["value"] = item.value;
  params["itemId"] = item.itemID;
  ExecuteRemoteFunction(ServerContract::Functions::LEAGUES_PERFORM_TILE_ACTION, params, PassingReply(onSuccess),
                        onFail);
}

void FirebaseManager::AbandonMine(const ArenaLeague& league, const OverworldLocation& location,
                                  const EnergyUsageLog& energyUsageLog, Callback onSuccess,
                                  ErrorDataCallback onFailure) {
  CallGateway(ServerContract::Functions::MAPS_ABANDON_TILE, TileParams(league, location, energyUsageLog),
              IgnoringReply(onSuccess), onFailure);
}

void FirebaseManager::ValidateMineBeforeMatch(const ArenaLeague& league, const OverworldLocation& location,
                                              const std::string& defenderId, IntCallback onSuccess,
                                              ErrorDataCallback onError) {
  FunctionParams params = TileParams(league, location);
  if (!defenderId.empty()) params["defenderId"] = defenderId;
  const auto onReply = [onSuccess](const DataSnapshot& reply) {
    CallIfSet(onSuccess, BackendRecords::ReadInt(reply.Child("energyCost")));
  };
  CallGateway(ServerContract::Functions::MAPS_VALIDATE_TILE_BEFORE_MATCH, params, onReply, onError);
}

}  // namespace velmora
