#pragma once

#include <cstdint>

namespace velmora {

class Archive;

// When the enemies of a map come back.
struct PlayerMapSpawnInfo {
  int32_t mapId = 0;
  int64_t nextSpawnTime = 0;

  void Fields(Archive& a);
};

}  // namespace velmora
