/*
 * Keeps the live state of one overworld map: a list of tiles built once from the static map data,
 * onto which dynamic content, visibility, reserve heroes and vehicles are laid. GetTile and TileAt
 * throw for a missing tile, TryGetTile gives null, and TileFor also leaves a breadcrumb so that an
 * update can be skipped. Path search runs over the same tiles through GridSearch. When player data
 * is given, UpdateMapData loads content, then visibility, then reserves, because the reserved
 * spots depend on what already stands there.
 */
#include "game/maps/overworld/overworld_map.h"

#include <span>
#include <stdexcept>
#include <unordered_map>

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/heroes/character_data.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/maps/paths/a_star_overworld_node.h"
#include "game/save/collection/known_hero_data.h"
#include "game/save/places/player_vehicle_data.h"
#include "game/save/player_data.h"

namespace velmora {

namespace {

using Heroes = std::vector<Ref<CharacterData>>;

// Applies to spots whose own maximum is 0 or less.
constexpr int32_t DEFAULT_RESCUES_PER_SPOT = 4;

bool IsReserve(const Ref<CharacterData>& hero) { return hero->worldStatus == CharacterWorldStatus::Reserves; }

// Takes the heroes that it places off the front of `waiting`.
void FillPlayerSpot(OverworldTile& tile, std::span<const Ref<CharacterData>>& waiting) {
  // A spot is filled only if it is empty or its first character is a reserve, as after an earlier
  // call. Other content stays, and the waiting heroes move on to the next spot.
  if (tile.HasDynamicData() && !(tile.HasCharacters() && IsReserve(tile.DynamicData()->characters.front()))) return;
  if (waiting.empty()) {
    // Reserves left from an earlier call would otherwise go on standing here after the player has
    // fewer of them.
    tile.ClearCharacters();
    return;
  }
  const auto group = waiting.first(std::min<size_t>(waiting.size(), OverworldMap::MAX_CHARS_IN_TILE));
  // The tile gets new CharacterData objects, so it does not hold the ones in the player's own
  // list.
  tile.SetCharacters(Select(group, [](const auto& hero) { return MakeRef<CharacterData>(*hero); }));
  waiting = waiting.subspan(group.size());
}

void FillRescueSpot(OverworldTile& tile, const OverworldReservedSpot& spot, int32_t& remaining) {
  const int32_t room = spot.maxRescuesAtThisLocation > 0 ? spot.maxRescuesAtThisLocation : DEFAULT_RESCUES_PER_SPOT;
  // With 6 rescues remaining and no maximum on the spot, 4 are placed here and 2 are left for the
  // next spot of the same hero.
  const int32_t count = std::min(remaining, room);
  if (count <= 0) return;
  remaining -= count;
  // MakeRef runs once and the vector repeats its result, so the entries all refer to one
  // CharacterData.
  tile.SetCharacters(Heroes(count, MakeRef<CharacterData>(spot.rescuedId, 1, 1, 0)));
  tile.DynamicData()->thingsToSay = {"You saved me!"};
}

}  // namespace

OverworldMap::OverworldMap(Ref<OverworldMapData> baseMapData) : mapRawData(std::move(baseMapData)) {
  // Without map data the tile list stays empty, and TryGetTile returns null for every location.
  if (!mapRawData) return;
  allTiles.reserve(mapRawData->tiles.size());
  for (const Ref<OverworldStaticTileData>& tile : mapRawData->tiles) {
    // Tiles are added in the order of the map data, and TileAt relies on that order being row by
    // row. The grid location keeps only the row and column.
    const OverworldLocation gridLocation(tile->location.row, tile->location.col, OverworldLocation::NO_MAP_ID);
    allTiles.push_back(MakeRef<OverworldTile>(tile, gridLocation, IsFullyVisibleToPlayer()));
  }
}

const Ref<OverworldTile>& OverworldMap::TileAt(int32_t row, int32_t col) const {
  if (!Contains(row, col)) throw std::out_of_range(Format("Map {0} has no tile {1},{2}", MapID(), row, col));
  // In a map 10 columns wide, row 2 and column 3 give index 23. The check above is needed because
  // column 10 of row 2 would otherwise yield the first tile of row 3.
  return allTiles.at(col + row * Cols());
}

const Ref<OverworldTile>& OverworldMap::GetTile(const OverworldLocation& location) const {
  // Throws where TryGetTile gives null, so use it for locations that must exist, such as the map's
  // own reserved spots.
  if (location.mapID != MapID())
    throw std::out_of_range(Format("Map {0} has no tile {1}", MapID(), location.ToString()));
  return TileAt(location.row, location.col);
}

Ref<OverworldTile> OverworldMap::TryGetTile(const OverworldLocation& location) const {
  // The empty test comes first, so a map without data is answered before its id or size is asked
  // for.
  if (allTiles.empty() || location.mapID != MapID() || !Contains(location.row, location.col)) return nullptr;
  return TileAt(location.row, location.col);
}

Ref<OverworldTile> OverworldMap::TileFor(std::string_view operation, const OverworldLocation& location) const {
  Ref<OverworldTile> tile = TryGetTile(location);
  // Callers test for null and skip the tile, so one bad location does not stop the loading of the
  // others.
  if (!tile) {
    ErrorReportWrapper::Breadcrumb(
        Format("Tried {0} for {1} but it does not exist in tile map", std::string(operation), location.ToString()));
  }
  return tile;
}

OverworldMap::Tiles OverworldMap::GetAdjacentTiles(const OverworldTile& tile, int32_t radius) const {
  const OverworldLocation& centre = tile.GridLocation();
  Tiles tiles;
  // Both loops are clamped to the map, since TileAt would throw beyond its edge.
  for (int32_t row = std::max(centre.row - radius, 0); row <= std::min(centre.row + radius, Rows() - 1); ++row) {
    // The area is a square with its corners cut. For radius 2 the middle three rows reach 2
    // columns to each side and the outer two reach 1, which makes 21 tiles with the centre; for
    // radius 1 it is the full 3 by 3 block.
    const int32_t reach = radius - std::max(std::abs(row - centre.row) - 1, 0);
    for (int32_t col = std::max(centre.col - reach, 0); col <= std::min(centre.col + reach, Cols() - 1); ++col)
      tiles.push_back(TileAt(row, col));
  }
  return tiles;
}

OverworldLocation OverworldMap::FindStructure(OverworldObject structure) const {
  for (const Ref<OverworldTile>& tile : allTiles) {
    // If several tiles have the structure, the first in row order is taken.
    if (tile->TileStructure() == structure) return tile->Location();
  }
  VortisanLogger::LogWarning(Format("Could not find structure {0} in mapId {1}", ToString(structure), MapID()));
  // Callers have to check the result with IsZero before they use it as a tile.
  return OverworldLocation::Zero;
}

std::vector<OverworldLocation> OverworldMap::GetPath(const OverworldLocation& startLocation,
                                                     const OverworldLocation& endLocation,
                                                     const PathOptions& options) const {
  // An end that is zero or not on this map gives an empty path instead of an exception.
  if (startLocation.IsZero() || endLocation.IsZero() || !TryGetTile(startLocation) || !TryGetTile(endLocation))
    return {};
  const PlayerVehicleData* aboard = options.playerVehicleData;
  // Vehicle numbers start at 1, as in ResetMapVehicles, so number 1 is the first entry. A number
  // without an entry makes at() throw.
  const Ref<OverworldVehicleData> vehicle =
      aboard && aboard->isOn ? mapRawData->vehicles.at(aboard->number - 1) : nullptr;

  GridSearch search(*this, endLocation);
  std::vector<OverworldLocation> path;
  for (const AStarOverworldNode* node : search.FindPath(AStarOverworldNode(search, startLocation, options, vehicle))) {
    // The start is left out, so the path holds just the tiles still to be entered.
    if (node->Location() != startLocation) path.push_back(node->Location());
    // Runs for each node with a vehicle and not just for the last one, so the callback can be
    // called many times in one search.
    if (options.allowVehicleChange && options.onVehicleLocationChanged && node->VehicleData())
      options.onVehicleLocationChanged(node->VehicleData(), node->Location());
  }
  return path;
}

bool OverworldMap::IsTileAccessible(const OverworldTile& tile) const {
  const OverworldLocation& at = tile.Location();
  const std::array neighbours = {TryGetTile(at.OneAbove()), TryGetTile(at.OneBelow()), TryGetTile(at.OneLeft()),
                                 TryGetTile(at.OneRight())};
  // A tile on the edge of the map lacks a neighbour and is refused here, before the test below
  // dereferences all four.
  if (Exists(neighbours, [](const auto& neighbour) { return !neighbour; })) return false;
  // Being passable is not enough: a tile shut in by four impassable neighbours is refused.
  return tile.IsTerrainPassableAnyVehicle() &&
         Exists(neighbours, [](const auto& neighbour) { return neighbour->IsTerrainPassableAnyVehicle(); });
}

bool OverworldMap::IsGoalAllowed(const OverworldLocation& endLocation) const {
  const Ref<OverworldTile> tile = TryGetTile(endLocation);
  return tile && tile->AllowAsFinalGoal();
}

std::optional<OverworldMapLinks> OverworldMap::GetLinkToLocation(const OverworldLocation& location) const {
  if (!mapRawData) {
    VortisanLogger::LogError("Trying to get link to location but no mapData is available");
    return std::nullopt;
  }
  const auto found = std::ranges::find(mapRawData->mapLinks, location, &OverworldMapLinks::fromLocation);
  // The caller gets a copy of the first link that starts here, so changing it leaves the map data
  // as it is.
  return found == mapRawData->mapLinks.end() ? std::nullopt : std::optional(*found);
}

bool OverworldMap::DoesTileLinkToLocation(const OverworldLocation& location) const {
  return GetLinkToLocation(location).has_value();
}

OverworldLocation OverworldMap::FindLinkToMap(int32_t mapIdToFind) const {
  for (const OverworldMapLinks& link : mapRawData->mapLinks) {
    // Gives the tile on this side of the link, from which the other map is reached.
    if (link.toLocation.mapID == mapIdToFind) return link.fromLocation;
  }
  return OverworldLocation::Zero;
}

OverworldLocation OverworldMap::FindEntryLinkToMap() const {
  for (const OverworldMapLinks& link : mapRawData->mapLinks) {
    // Takes the far end of the link, unlike FindLinkToMap. The map's own entrance serves when no
    // link is marked as the entry.
    if (link.isEntryLocation) return link.toLocation;
  }
  return mapRawData->mapEntrance;
}

void OverworldMap::UpdateDiscoverableTiles(const OverworldLocation& currLocation, int32_t range) {
  const Ref<OverworldTile> centre = TryGetTile(currLocation);
  if (!centre) return;
  // Tiles are only ever switched to visible here, so those discovered earlier stay so when the
  // player moves on.
  for (const Ref<OverworldTile>& tile : GetAdjacentTiles(*centre, range)) tile->SetVisible(true);
}

void OverworldMap::SetMapVisibility(const std::vector<OverworldLocation>& visibleTiles) {
  // The constructor has already passed this flag to each tile, so there is nothing to mark.
  if (IsFullyVisibleToPlayer()) return;
  for (const OverworldLocation& location : visibleTiles) {
    if (const Ref<OverworldTile> tile = TryGetTile(location)) {
      tile->SetVisible(true);
    } else if (location.mapID == MapID()) {
      // Locations on other maps are passed over silently, since the list may cover several maps.
      ErrorReportWrapper::Breadcrumb("Trying to set location to visible, but it doesn't exist!");
    }
  }
}

void OverworldMap::SetMapVisible() {
  for (const Ref<OverworldTile>& tile : allTiles) tile->SetVisible(true);
}

void OverworldMap::UpdateMapData(const DynamicTiles& dynamicTiles, const std::vector<OverworldLocation>& visibleTiles) {
  // Filtering by map first keeps TileFor from leaving a breadcrumb for each tile of another map.
  LoadDynamicData(Where(dynamicTiles, [this](const auto& content) { return content->location.mapID == MapID(); }));
  SetMapVisibility(visibleTiles);
}

void OverworldMap::UpdateMapData(const DynamicTiles& dynamicTiles, const std::vector<OverworldLocation>& visibleTiles,
                                 const PlayerData& playerData) {
  UpdateMapData(dynamicTiles, visibleTiles);
  // Has to come last: on a map without its dynamic content, spots that are really taken would look
  // free to FillPlayerSpot.
  LoadPlayerReservesToMap(playerData);
}

void OverworldMap::ExtractMapCurrentDataLists(DynamicTiles& dynamicTiles,
                                              std::vector<OverworldLocation>& visibleTiles) const {
  dynamicTiles.clear();
  // Visible tiles of other maps stay in the list, while dynamicTiles is emptied completely.
  // Removing this map's entries first avoids duplicates when they are added again below.
  std::erase_if(visibleTiles, [this](const OverworldLocation& location) { return location.mapID == MapID(); });
  for (const Ref<OverworldTile>& tile : allTiles) {
    if (tile->HasDynamicData()) dynamicTiles.push_back(tile->DynamicData());
    if (tile->IsVisible()) visibleTiles.push_back(tile->Location());
  }
}

void OverworldMap::LoadDynamicData(const DynamicTiles& allDynamicData) {
  // Only tiles named in the list are touched; the others keep their content, and ClearMapData is
  // the way to empty one.
  for (const Ref<OverworldDynamicTileData>& content : allDynamicData) {
    if (const auto tile = TileFor("loading dynamic data", content->location)) tile->UpdateDynamicData(content);
  }
}

void OverworldMap::UpdateMapData(const Ref<OverworldDynamicTileData>& dynamicTile) {
  if (const auto tile = TileFor("UpdateMapData", dynamicTile->location)) tile->UpdateDynamicData(dynamicTile);
}

void OverworldMap::ClearMapData(const OverworldDynamicTileData& dynamicTile) {
  if (const auto tile = TileFor("ClearMapData", dynamicTile.location)) tile->ClearDynamicData();
}

void OverworldMap::LoadPlayerReservesToMap(const PlayerData& playerData) {
  Heroes reserves = Where(playerData.characters, IsReserve);
  // Spots are filled from the front of this list, so positionIndex decides which heroes stand at
  // the first reserved spot.
  SortBy(reserves, [](const auto& hero) { return hero->positionIndex; });
  // This is a view into `reserves`, which must stay alive and unchanged until the loop below ends.
  std::span<const Ref<CharacterData>> waiting = reserves;
  // A working tally that FillRescueSpot counts down, so the player's saved rescuedCount stays as
  // it is.
  std::unordered_map<int32_t, int32_t> rescued;
  for (const Ref<KnownHeroData>& hero : playerData.knownHeroes) rescued[hero->id] = hero->rescuedCount;

  for (const OverworldReservedSpot& spot : mapRawData->reserveSpots) {
    OverworldTile& tile = *GetTile(spot.location);
    if (spot.IsPlayerSpot()) {
      FillPlayerSpot(tile, waiting);
    } else {
      // A hero who is not known gets a count of 0, so nothing is placed. The count is passed by
      // reference, so spots for the same hero share it.
      FillRescueSpot(tile, spot, rescued[spot.rescuedId]);
    }
  }
}

void OverworldMap::ResetMapVehicles(const PlayerVehicleData* playerVehicleData) {
  if (mapRawData->vehicles.empty()) return;
  for (const Ref<OverworldTile>& tile : allTiles) {
    // All vehicles are taken off before any is placed; otherwise a moved one would stand on two
    // tiles.
    if (tile->HasVehicles()) tile->SetVehicle(nullptr);
  }
  int32_t number = 0;
  for (const Ref<OverworldVehicleData>& vehicle : mapRawData->vehicles) {
    // Counts from 1 to match the number in the player's vehicle data.
    ++number;
    // The player's location counts only for the vehicle with that number and only on this map;
    // otherwise the vehicle goes back to its spawn location.
    const bool wasMoved =
        playerVehicleData && playerVehicleData->number == number && TryGetTile(playerVehicleData->location);
    // GetTile throws if a spawn location does not lie on this map.
    GetTile(wasMoved ? playerVehicleData->location : vehicle->spawnLocation)->SetVehicle(vehicle);
  }
}

void OverworldMap::SetCharactersForLocation(const OverworldLocation& location, Heroes newChars) {
  if (const auto tile = TileFor("SetCharactersForLocation", location)) tile->SetCharacters(std::move(newChars));
}

void OverworldMap::CleanCharactersForLocation(const OverworldLocation& location) {
  if (const auto tile = TileFor("CleanCharactersForLocation", location)) tile->ClearCharacters();
}

void OverworldMap::SetRewardsForLocation(const OverworldLocation& location, Ref<PlayerReward> reward) {
  if (const auto tile = TileFor("SetRewardsForLocation", location)) tile->SetReward(std::move(reward));
}

void OverworldMap::UpdateStaticDataForLocation(Ref<OverworldStaticTileData> staticTileData,
                                               const OverworldLocation& location) {
  const auto tile = TileFor("UpdateStaticDataForLocation", location);
  if (!tile) return;
  tile->SetStaticData(std::move(staticTileData));
  // Must follow SetStaticData, so that the refresh works from the new data.
  tile->RefreshStaticData();
}

}  // namespace velmora
