#pragma once

#include <functional>
#include <map>
#include <optional>
#include <unordered_set>

#include "game/campaigns/random_area.h"
#include "game/maps/generation/map_clearing.h"
#include "game/maps/generation/map_layout.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/save/places/player_vehicle_data.h"

namespace velmora {

class IRewardDataContainer;

// Builds the explore map of one campaign stage, and then hands out its free tiles.
class OverworldMapGenerator {
 public:
  // True when it has taken the tile.
  using SetObject = std::function<bool(OverworldTile&)>;
  using PathTo = std::vector<OverworldLocation>;

  OverworldMapGenerator(Ref<RandomArea> area, int32_t stageLevel);

  const Ref<RandomArea>& Area() const { return area; }
  const Ref<Campaign>& GetCampaign() const { return campaign; }
  Ref<RandomAreaSpecialLevel> SpecialLevel() const {
    return campaign->data ? campaign->SpecialLevel(stageLevel) : nullptr;
  }

  // ---- The map ----

  // The length of a side.
  int32_t CalculateMapSize() const;
  // Empty, with an error, for a size of 0.
  Ref<OverworldMap> GenerateMap();
  MapLayout CreateRoomsAndCorridors(const OverworldMap& map, int32_t wallSize) const;
  const MapLayout& Layout() const { return layout; }

  // ---- Objects on the generated map ----

  // Offers tiles for each object, never two of one room or corridor. An object that finds none is left out.
  void SprinkleObjects(int32_t amount, const SetObject& setObject);
  // Whether an object may stand there.
  bool VerifyTile(const OverworldTile& tile, bool checkStructure) const;
  bool IsTilePopulated(const OverworldTile& tile) const { return populatedTiles.contains(&tile); }
  // As SprinkleObjects, but for verified tiles only, and with the way from the start to each of them cleared. When
  // none finds a place, one is put wherever the party can get to: a state without conditions could not be won.
  // An object that stays in the party's way (a hero who waits to be recruited) keeps off the ways to the others.
  std::vector<OverworldLocation> PlaceObjects(int32_t amount, bool checkStructure, bool staysInTheWay = false);

 private:
  const RandomAreaData& AreaData() const { return *area->data; }
  void CreateMapLinks();
  // These two are empty for a cell off the map.
  Ref<OverworldTile> GetRandomRoomTile(const Room& room) const;
  Ref<OverworldTile> GetRandomCorridorTile(const Corridor& corridor) const;
  Ref<OverworldTile> TakeAnyReachableTile(bool checkStructure, const std::map<OverworldLocation, PathTo>* waysToKeep);
  // Whether an object there would cut the party off from one placed before.
  bool IsInTheWayOfAnother(const OverworldTile& tile, const std::map<OverworldLocation, PathTo>& ways) const;
  // The way that the party now takes to each object placed so far that it can reach.
  std::map<OverworldLocation, PathTo> WaysToObjects() const;
  PathOptions SearchOptions(std::optional<OverworldLocation> keepOff = std::nullopt) const;

  Ref<RandomArea> area;
  Ref<Campaign> campaign;
  int32_t stageLevel;
  Ref<OverworldMap> generatedMap;
  MapLayout layout;
  OverworldLocation playerStartLocation;
  std::optional<WaysFromStart> ways;
  // The party sets out aboard where the map has a vehicle.
  std::optional<PlayerVehicleData> aboard;
  std::unordered_set<const OverworldTile*> populatedTiles;
};

}  // namespace velmora
