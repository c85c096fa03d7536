#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/maps/overworld/overworld_map_spawn_info.h"

namespace velmora {

class Archive;
class Player;

// One state of a map, which may be limited to a window of time.
struct OverworldState {
  int32_t stateID = 0;
  int32_t stateMapID = 0;
  std::string label;
  std::vector<Ref<OverworldDynamicTileData>> dynamicTiles;
  OverworldMapSpawnInfo spawnInfo;
  std::string rewardsReason;
  std::vector<Ref<PlayerReward>> rewardsToAdd;
  std::function<void(Player&)> postStateProcessing;  // not saved
  // 0 sets no limit.
  int64_t allowedStartTime = 0;
  int64_t allowedEndTime = 0;

  void Fields(Archive& a);
};

}  // namespace velmora
