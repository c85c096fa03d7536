/*
 * Builds a square map for a stage in one pass and keeps what placing objects needs later: the
 * layout, the start, the ways from it and the populated tiles. GenerateMap has to run first, since
 * the placing methods read the map and the ways that it sets up. PlaceObjects then offers tiles of
 * rooms and corridors through SprinkleObjects, tests each and clears a way to it. Clearing changes
 * the map, so every placement can alter which tiles and paths the next one finds.
 */
#include "game/maps/generation/overworld_map_generator.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/random/random_picks.h"
#include "game/campaigns/map/campaign_data_generation.h"
#include "game/campaigns/map/campaign_map_generator.h"
#include "game/maps/areas/player_base_random_areas_manager.h"
#include "game/maps/generation/map_dresser.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_tile.h"

namespace velmora {

namespace {

// The smallest that is sure to have a room.
constexpr int32_t MIN_MAP_SIZE = 5;
// MIN_MAP_SIZE depends on this: 5 by 5 is 25 tiles, and 25 / 25 still gives one room. A larger
// number here could lead to a count of 0, and rooms.at(0) would throw.
constexpr int32_t MOST_TILES_PER_ROOM = 25;
constexpr int32_t FEWEST_TILES_PER_ROOM = 10;
constexpr int32_t ATTEMPTS_PER_OBJECT = 11;
constexpr double ROOM_CHANCE = 0.7;

}  // namespace

OverworldMapGenerator::OverworldMapGenerator(Ref<RandomArea> area, int32_t stageLevel)
    : area(area), campaign(area->GetCampaign()), stageLevel(stageLevel) {}

int32_t OverworldMapGenerator::CalculateMapSize() const {
  const RandomAreaData& data = AreaData();
  if (data.areaType != AreaType::Guild) {
    const float grown = data.exploreMapScaleFactor * static_cast<float>(stageLevel) + data.minExploreMapSize;
    // The lowest value is applied last, so it wins over the limit. A factor of 0.5 at stage 10
    // with a minimum of 8 grows to 13, and a limit of 12 cuts that to 12.
    return std::max(RoundToInt(std::min(data.maxLimitForExploreMap, grown)), data.exploreMapSizeLowestValue);
  }
  const int32_t maxLevel = campaign->data->explicitMaxLevel;
  const int32_t minSize = campaign->data->explicitMinSize;
  // Also keeps the division below from dividing by 0.
  if (maxLevel <= 0) return minSize;
  const float fraction = static_cast<float>(campaign->MapLevel()) / static_cast<float>(maxLevel);
  return RoundToInt(fraction * static_cast<float>(maxLevel - minSize)) + minSize;
}

Ref<OverworldMap> OverworldMapGenerator::GenerateMap() {
  if (CalculateMapSize() <= 0) {
    VortisanLogger::LogError("Can not generate a map with 0 rows or cols");
    return nullptr;
  }
  const RandomAreaData& data = AreaData();
  const int32_t size = std::max(CalculateMapSize(), MIN_MAP_SIZE);
  const auto mapData = MakeRef<OverworldMapData>(data.baseMapId, size, size, data.terrainBaseType);
  mapData->mapDisplayName = data.areaName;
  mapData->battleScenery = data.battleScenery;
  generatedMap = MakeRef<OverworldMap>(mapData);
  OverworldMap& map = *generatedMap;

  MapDresser dresser(map, data);
  // The patches use throwaway layouts with a wall of 0, so they can reach the map's edge. The
  // dresser reads their rooms with the same 0, and the two must agree.
  dresser.SetupMapInitialOverlay([&] { return CreateRoomsAndCorridors(map, 0); });
  // This layout is kept, because the links and the later placing of objects read it too.
  layout = CreateRoomsAndCorridors(map, data.mapWall);
  dresser.SetTilesValuesForRooms(layout.rooms);
  dresser.SprinkleOverlayObjects();
  dresser.SetTilesValuesForCorridors(layout.corridors);
  dresser.MapTerrainTweaks();
  // Needs the layout, and sets the entrance and the start that the lines below use.
  CreateMapLinks();
  dresser.SetupConnections();
  if (!mapData->mapLinks.empty())
    dresser.SetupTileOverlay(*map.GetTile(mapData->mapEntrance), RandomOverlayTypes::Entrance,
                             {.shouldCleanTile = false});

  const bool hasVehicle = data.vehicleType != OverworldVehicleType::None;
  if (hasVehicle) mapData->vehicles = {MakeRef<OverworldVehicleData>(data.vehicleType, playerStartLocation)};
  // A way to the start itself clears the start tile, so the party does not begin on a blocked one.
  ways.emplace(map, playerStartLocation, hasVehicle).OpenWayTo(playerStartLocation);
  if (hasVehicle) aboard.emplace(1, playerStartLocation);
  mapData->collectiblesAndEnemiesCount = PlayerBaseRandomAreasManager::GetCollectiblesAndEnemiesCount(map);
  return generatedMap;
}

MapLayout OverworldMapGenerator::CreateRoomsAndCorridors(const OverworldMap& map, int32_t wallSize) const {
  const LayoutGrid grid{map.Cols(), map.Rows(), wallSize};
  const IntRange roomSize = AreaData().roomSize;
  const int32_t tileCount = Count(map.AllTiles());
  // Whole-number division: a 20 by 20 map has 400 tiles, which gives a range of 16 to 40 rooms.
  const IntRange numRooms{tileCount / MOST_TILES_PER_ROOM, tileCount / FEWEST_TILES_PER_ROOM};
  // With rooms of up to 6 on a map of 20 rows, the wanted length lies between 6 and 16, before the
  // grid cuts it down.
  const IntRange corridorLength{roomSize.max, roomSize.max + map.Rows() / 2};

  const int32_t count = numRooms.Random();
  MapLayout drawn{std::vector<Room>(count), std::vector<Corridor>(count)};
  auto& [rooms, corridors] = drawn;
  rooms.at(0).SetupRoom(roomSize, grid);
  corridors[0].SetupCorridor(rooms[0], corridorLength, roomSize, grid, true);
  // Room i needs the finished corridor i - 1, and corridor i needs the finished room i, so the two
  // lists can only be filled together.
  for (int32_t i = 1; i < count; ++i) {
    rooms[i].SetupRoom(roomSize, grid, corridors[i - 1]);
    if (i < count - 1) {
      corridors[i].SetupCorridor(rooms[i], corridorLength, roomSize, grid, false);
    } else {
      corridors[i].SetupExitCorridor(rooms[i], grid, AreaData().exitDirection);
    }
  }
  return drawn;
}

void OverworldMapGenerator::CreateMapLinks() {
  OverworldMapData& map = *generatedMap->MapData();
  const Corridor& exit = layout.corridors.back();
  // Rooms too large for the map can push the corridor off it.
  const auto cellFromEnd = [&](int32_t steps) {
    const OverworldLocation cell =
        exit.GetPositionByIndex(exit.corridorLength - 1 - steps, map.mapID, AreaData().mapWall);
    return OverworldLocation(std::clamp(cell.row, 0, map.rows - 1), std::clamp(cell.col, 0, map.cols - 1), map.mapID);
  };
  // Without an exit direction the party starts on the corridor's last cell and the map gets no
  // links. Otherwise that cell is the entrance, and the start moves one cell inwards.
  playerStartLocation = map.mapEntrance = cellFromEnd(0);
  if (AreaData().exitDirection == Direction::None) return;
  playerStartLocation = cellFromEnd(1);
  map.mapLinks = {{OverworldLocation::Zero, playerStartLocation, true, 0},
                  {map.mapEntrance, AreaData().linkFromLocation, false, AreaData().linkVehicleNumber}};
}

void OverworldMapGenerator::SprinkleObjects(int32_t amount, const SetObject& setObject) {
  // Working copies that shrink with each offer and last for the whole call, so a large amount can
  // use them up before every object has had its turn. The last corridor is left out, which keeps
  // the way out free of offers.
  std::vector<Room> rooms = layout.rooms;
  std::vector<Corridor> corridors = Take(layout.corridors, Count(layout.corridors) - 1);
  for (int32_t object = 0; object < amount; ++object) {
    Ref<OverworldTile> tile;
    for (int32_t attempt = 0; attempt < ATTEMPTS_PER_OBJECT; ++attempt) {
      if (rooms.empty() && corridors.empty()) return;
      // The chance counts only while both lists have something left; after that the one that
      // remains is used.
      const bool useRoom = !rooms.empty() && (corridors.empty() || GameRandom::GetRandom().NextDouble() <= ROOM_CHANCE);
      tile =
          useRoom ? GetRandomRoomTile(TakeRandomElement(rooms)) : GetRandomCorridorTile(TakeRandomElement(corridors));
      if (tile && setObject(*tile)) break;
    }
    if (tile) populatedTiles.insert(tile.Get());
  }
}

Ref<OverworldTile> OverworldMapGenerator::GetRandomRoomTile(const Room& room) const {
  // A layout may hold rooms with a negative side, which must not reach the generator as a bound.
  const int32_t x = GameRandom::GetRandom().Next(std::max(room.roomWidth, 0));
  const int32_t y = GameRandom::GetRandom().Next(std::max(room.roomHeight, 0));
  return generatedMap->TryGetTile(room.LocationAt(x, y, generatedMap->MapID(), AreaData().mapWall));
}

Ref<OverworldTile> OverworldMapGenerator::GetRandomCorridorTile(const Corridor& corridor) const {
  const int32_t index = GameRandom::NextIntInRange(0, std::max(corridor.corridorLength, 0));
  return generatedMap->TryGetTile(corridor.GetPositionByIndex(index, generatedMap->MapID(), AreaData().mapWall));
}

bool OverworldMapGenerator::VerifyTile(const OverworldTile& tile, bool checkStructure) const {
  const OverworldMap& map = *generatedMap;
  const OverworldLocation& at = tile.Location();
  if (at == playerStartLocation || IsTilePopulated(tile) || tile.IsBlocked()) return false;
  if (checkStructure && tile.HasStructure()) return false;
  // Keeps objects out of the wall: with a wall of 2, rows and columns 0 and 1 are refused, and so
  // are the last two.
  if (std::min({at.row, at.col, map.Rows() - 1 - at.row, map.Cols() - 1 - at.col}) < AreaData().mapWall) return false;
  return !MapDresser::IsUnderCliffTop(map, tile) && !MapDresser::IsOverCliffBottom(map, tile) &&
         map.IsTileAccessible(tile);
}

std::vector<OverworldLocation> OverworldMapGenerator::PlaceObjects(int32_t amount, bool checkStructure,
                                                                   bool staysInTheWay) {
  std::vector<OverworldLocation> places;
  // Searched once, before anything is offered, and only for objects that stay in the way, since it
  // takes a path search for each populated tile.
  const auto waysToObjects = staysInTheWay ? WaysToObjects() : std::map<OverworldLocation, PathTo>();
  SprinkleObjects(amount, [&](OverworldTile& tile) {
    if (!VerifyTile(tile, checkStructure) || (staysInTheWay && IsInTheWayOfAnother(tile, waysToObjects))) return false;
    // Comes after the tests because it changes the map; a tile that is refused anyway should not
    // have a way cleared to it.
    if (!ways->OpenWayTo(tile.Location())) return false;
    places.push_back(tile.Location());
    return true;
  });
  // Puts down a single object, whatever the amount was.
  if (amount > 0 && places.empty()) {
    if (const Ref<OverworldTile> tile = TakeAnyReachableTile(checkStructure, staysInTheWay ? &waysToObjects : nullptr))
      places.push_back(tile->Location());
  }
  return places;
}

// The options point at this generator's own vehicle data, so they must not outlive it.
PathOptions OverworldMapGenerator::SearchOptions(std::optional<OverworldLocation> keepOff) const {
  return {.ignoreCharacters = true,
          .playerVehicleData = aboard ? &*aboard : nullptr,
          .allowVehicleChange = true,
          .keepOff = keepOff};
}

std::map<OverworldLocation, OverworldMapGenerator::PathTo> OverworldMapGenerator::WaysToObjects() const {
  std::map<OverworldLocation, PathTo> found;
  for (const OverworldTile* tile : populatedTiles) {
    PathTo path = generatedMap->GetPath(playerStartLocation, tile->Location(), SearchOptions());
    // Objects that cannot be reached now are left out, as there is no way to them that could be
    // cut off.
    if (!path.empty()) found.emplace(tile->Location(), std::move(path));
  }
  return found;
}

// A party cannot walk past somebody who stands in a narrow way, so what lies behind would be out of reach.
bool OverworldMapGenerator::IsInTheWayOfAnother(const OverworldTile& tile,
                                                const std::map<OverworldLocation, PathTo>& ways) const {
  const OverworldLocation& at = tile.Location();
  return std::ranges::any_of(ways, [&](const auto& way) {
    // The second search is costly, so it runs only when the known way crosses the tile. If it
    // finds a detour around the tile, the object may stand there. The parameter hides the member
    // of the same name.
    return Contains(way.second, at) && generatedMap->GetPath(playerStartLocation, way.first, SearchOptions(at)).empty();
  });
}

Ref<OverworldTile> OverworldMapGenerator::TakeAnyReachableTile(bool checkStructure,
                                                               const std::map<OverworldLocation, PathTo>* waysToKeep) {
  auto tiles = Where(generatedMap->AllTiles(), [&](const auto& tile) {
    return tile->Location() != playerStartLocation && !IsTilePopulated(*tile);
  });
  Shuffle(tiles);
  // False sorts before true, so verified tiles come first. The others stay in as a last resort,
  // even blocked ones, since opening a way can clear them.
  SortBy(tiles, [&](const auto& tile) { return !VerifyTile(*tile, checkStructure); });
  const auto taken = Find(tiles, [&](const auto& tile) {
    // The way is opened last, because it changes the map. The search stops at the first tile that
    // passes, so no way is cleared to a further one.
    return !(waysToKeep && IsInTheWayOfAnother(*tile, *waysToKeep)) && ways->OpenWayTo(tile->Location());
  });
  if (taken) populatedTiles.insert(taken.Get());
  return taken;
}

}  // namespace velmora
