#pragma once

#include "core/ownership/ref.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/maps/overworld/overworld_object.h"

namespace velmora {

struct BattleData;
struct OverworldDynamicTileData;
struct OverworldStaticTileData;
struct OverworldVehicleData;

// One tile of a live map.
class OverworldTile : public Tracked {
 public:
  OverworldTile(Ref<OverworldStaticTileData> staticData, OverworldLocation gridLocation, bool isVisible,
                Ref<OverworldDynamicTileData> dynamicTileData);

  // A hidden tile of grass that belongs to no map, for a battle that is started from a menu.
  static Ref<OverworldTile> CreateForBattle(const OverworldLocation& location, OverworldObject structure,
                                            int32_t contentLevel);
  // Empty for a structure without a battlefield of its own. Throws when the stored maps lack it.
  static Ref<BattleData> BattleDataForStructure(OverworldObject structure);

  const Ref<OverworldStaticTileData>& StaticData() const { return staticData; }
  OverworldLocation Location() const;
  const OverworldLocation& GridLocation() const { return gridLocation; }
  OverworldObject TileStructure() const;
  bool IsVisible() const { return isVisible; }
  int32_t GetContentLevel() const;

  // Parks a vehicle here, or with none takes the parked one away.
  void SetVehicle(Ref<OverworldVehicleData> vehicleData);
  // What stands on the tile now; may be empty.
  Ref<OverworldDynamicTileData> DynamicData() const { return dynamicData; }

 private:
  Ref<OverworldStaticTileData> staticData;
  Ref<OverworldDynamicTileData> dynamicData;
  OverworldLocation gridLocation;
  bool isVisible;
};

}  // namespace velmora
