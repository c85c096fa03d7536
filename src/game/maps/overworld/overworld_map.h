#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ownership/ref.h"
#include "game/maps/overworld/map_ids.h"
#include "game/maps/overworld/overworld_map_data.h"

namespace velmora {

class OverworldTile;
struct CharacterData;
struct OverworldDynamicTileData;
struct PlayerData;
struct PlayerReward;
struct PlayerVehicleData;
enum class ObjectRarity : int32_t;

// What a path may do.
struct PathOptions {
  // Pass through occupied tiles, and hidden ones too.
  bool ignoreCharacters = false;
  // The vehicle that the party starts on, if it is on one.
  const PlayerVehicleData* playerVehicleData = nullptr;
  bool allowVehicleChange = false;
  // With `allowVehicleChange`, told of each tile of the path that is travelled on a vehicle.
  std::function<void(const Ref<OverworldVehicleData>&, const OverworldLocation&)> onVehicleLocationChanged = nullptr;
  bool includeHiddenTiles = false;
  // A tile to go round, as if somebody stood there; it may still end the path.
  std::optional<OverworldLocation> keepOff;
};

// The live map over one map's data. An operation on a location that is not on the map leaves a breadcrumb and does
// nothing, unless it says otherwise.
class OverworldMap : public Tracked {
 public:
  using Tiles = std::vector<Ref<OverworldTile>>;
  using DynamicTiles = std::vector<Ref<OverworldDynamicTileData>>;

  static constexpr int32_t MAX_CHARS_IN_TILE = 5;

  explicit OverworldMap(Ref<OverworldMapData> baseMapData);

  const Ref<OverworldMapData>& MapData() const { return mapRawData; }
  int32_t Rows() const { return mapRawData->rows; }
  int32_t Cols() const { return mapRawData->cols; }
  int32_t MapID() const { return mapRawData->mapID; }
  BattleScenery GetBattleScenery() const { return mapRawData->battleScenery; }
  bool IsFullyVisibleToPlayer() const { return mapRawData->fullyVisibleToPlayer; }
  bool IsDetachedRandomMap() const { return IsMapIdDetachedRandom(MapID()); }
  bool IsCampaignMap() const { return IsCampaignMapId(MapID()); }

  // ---- Tiles ----

  // Row by row.
  const Tiles& AllTiles() const { return allTiles; }
  bool Contains(int32_t row, int32_t col) const { return row >= 0 && col >= 0 && row < Rows() && col < Cols(); }
  // These two throw for a place that is not on the map.
  const Ref<OverworldTile>& TileAt(int32_t row, int32_t col) const;
  const Ref<OverworldTile>& GetTile(const OverworldLocation& location) const;
  // Empty for a location that is not on this map.
  Ref<OverworldTile> TryGetTile(const OverworldLocation& location) const;
  // The tile and those around it, row by row: a diamond with blunt tips, which at radius 1 is the 3 by 3 square.
  Tiles GetAdjacentTiles(const OverworldTile& tile, int32_t radius) const;
  // Zero, with a warning, when there is none.
  OverworldLocation FindStructure(OverworldObject structure) const;

  // ---- Paths and links ----

  // The steps after the start, up to and including the end. Empty when there is no way.
  std::vector<OverworldLocation> GetPath(const OverworldLocation& startLocation, const OverworldLocation& endLocation,
                                         const PathOptions& options = {}) const;
  // Passable, away from the border, and with a passable neighbour.
  bool IsTileAccessible(const OverworldTile& tile) const;
  bool IsGoalAllowed(const OverworldLocation& endLocation) const;

  std::optional<OverworldMapLinks> GetLinkToLocation(const OverworldLocation& location) const;
  bool DoesTileLinkToLocation(const OverworldLocation& location) const;
  // The exit that leads to that map, or Zero.
  OverworldLocation FindLinkToMap(int32_t mapIdToFind) const;
  OverworldLocation FindEntryLinkToMap() const;

  // ---- Fog ----

  void UpdateDiscoverableTiles(const OverworldLocation& currLocation, int32_t range);
  void SetMapVisibility(const std::vector<OverworldLocation>& visibleTiles);
  void SetMapVisible();

  // ---- Content ----

  // Puts saved content on the tiles and uncovers those that the player has seen. Other maps' entries are passed over.
  void UpdateMapData(const DynamicTiles& dynamicTiles, const std::vector<OverworldLocation>& visibleTiles);
  // The same, and the player's reserves take their spots.
  void UpdateMapData(const DynamicTiles& dynamicTiles, const std::vector<OverworldLocation>& visibleTiles,
                     const PlayerData& playerData);
  // What there is to save of this map. Other maps' entries stay in `visibleTiles`.
  void ExtractMapCurrentDataLists(DynamicTiles& dynamicTiles, std::vector<OverworldLocation>& visibleTiles) const;
  void LoadDynamicData(const DynamicTiles& allDynamicData);
  void UpdateMapData(const Ref<OverworldDynamicTileData>& dynamicTile);
  void ClearMapData(const OverworldDynamicTileData& dynamicTile);
  void LoadPlayerReservesToMap(const PlayerData& playerData);
  // Parks the player's vehicle where it was left, and every other one where it spawns.
  void ResetMapVehicles(const PlayerVehicleData* playerVehicleData);

  void SetCharactersForLocation(const OverworldLocation& location, std::vector<Ref<CharacterData>> newChars);
  void CleanCharactersForLocation(const OverworldLocation& location);
  void SetRewardsForLocation(const OverworldLocation& location, Ref<PlayerReward> reward);
  // Changes the live tile, not the map's data.
  void UpdateStaticDataForLocation(Ref<OverworldStaticTileData> staticTileData, const OverworldLocation& location);

 private:
  Ref<OverworldTile> TileFor(std::string_view operation, const OverworldLocation& location) const;

  Ref<OverworldMapData> mapRawData;
  Tiles allTiles;
};

}  // namespace velmora
