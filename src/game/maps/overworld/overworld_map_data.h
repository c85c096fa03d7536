#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/battle_scenery.h"
#include "game/maps/overworld/overworld_static_tile_data.h"
#include "game/maps/overworld/overworld_vehicle_data.h"

namespace velmora {

class Archive;

// An exit to another map.
struct OverworldMapLinks {
  OverworldLocation fromLocation;
  OverworldLocation toLocation;
  bool isEntryLocation = false;
  // The vehicle that waits on the other side.
  int32_t toLocationVehicleNumber = 0;
};

// Where heroes who are not in the party stand.
struct OverworldReservedSpot {
  // The base id of a rescued hero; 0 for the player's own reserves.
  int32_t rescuedId = 0;
  // 0 leaves the default.
  int32_t maxRescuesAtThisLocation = 0;
  OverworldLocation location;

  bool IsPlayerSpot() const { return rescuedId == 0; }
};

// What is left to find on a campaign's stage.
struct CampaignCollectiblesAndEnemiesCount {
  int32_t enemies = 0;
  int32_t treasures = 0;
  int32_t rescues = 0;
  int32_t quests = 0;
  bool hasOrbs = false;
  bool hasRecruits = false;

  bool IsEmpty() const { return *this == CampaignCollectiblesAndEnemiesCount(); }
  // Treasures need not be taken.
  bool IsLastBeforeComplete() const { return enemies + rescues + quests + hasOrbs + hasRecruits == 1; }

  bool operator==(const CampaignCollectiblesAndEnemiesCount&) const = default;
};

// The definition of an overworld map, authored or generated.
struct OverworldMapData {
  std::string mapDisplayName;
  int32_t mapID = 0;
  // Row by row.
  std::vector<Ref<OverworldStaticTileData>> tiles;
  int32_t rows = 0;
  int32_t cols = 0;
  std::vector<OverworldMapLinks> mapLinks;
  OverworldLocation mapEntrance;
  BattleScenery battleScenery{};
  std::vector<OverworldReservedSpot> reserveSpots;
  // Numbered from 1.
  std::vector<Ref<OverworldVehicleData>> vehicles;
  int32_t enemyEscapeLinkNumber = 0;
  // The map has no fog.
  bool fullyVisibleToPlayer = false;
  int32_t battleEnergyCost = 0;
  int32_t spawnCycleTime = 0;
  // The numbers of the grounds, lowest layer first, separated by commas.
  std::string connections;
  CampaignCollectiblesAndEnemiesCount collectiblesAndEnemiesCount;

  OverworldMapData() = default;
  // A blank map of one ground.
  OverworldMapData(int32_t mapId, int32_t rows, int32_t cols, OverworldTerrainBaseType defaultTerrain);

  // Shares nothing with this one and has no `connections`. Without an entrance it is entered at its second link.
  Ref<OverworldMapData> Copy() const;
  // The same under another id: how a guild's map is made from its random map.
  Ref<OverworldMapData> Copy(int32_t overrideMapId) const;
};

}  // namespace velmora
