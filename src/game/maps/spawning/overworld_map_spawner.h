#pragma once

#include "core/ownership/ref.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class IRewardDataContainer;
class OverworldMap;
class OverworldTile;
class PlayerChestLevelsManager;
struct EnemySpawnProbabilities;
struct OverworldMapSpawnInfo;
struct OverworldTileSpawnInfo;
struct StageRewards;

// What spawning draws from. Without odds no enemies appear, and without a container no rewards.
struct SpawnSources {
  const EnemySpawnProbabilities* spawnProbabilities = nullptr;
  const StageRewards* stageRewards = nullptr;
  IRewardDataContainer* rewardDataContainer = nullptr;
  PlayerChestLevelsManager* chestLevelsManager = nullptr;
  bool shouldForceTerrainUpdate = false;
};

// Turns spawn records into the content of tiles. One is made for each pass, for it knows where the party stands.
class OverworldMapSpawner {
 public:
  explicit OverworldMapSpawner(OverworldLocation playerLocation) : playerLocation(playerLocation) {}

  // Replaces what the record's tile holds, unless the party stands there. Throws when the map has no such tile.
  void CreateSpawnPackForSingleTile(OverworldMap& map, const OverworldTileSpawnInfo& spawnTileInfo,
                                    const SpawnSources& sources) const;

 private:
  OverworldLocation playerLocation;
};

}  // namespace velmora
