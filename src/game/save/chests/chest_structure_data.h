#pragma once

#include <cstdint>

namespace velmora {

class Archive;

// Whether the chest of a structure on the episode map can be collected.
struct ChestStructureData {
  int32_t id = 0;
  bool isReady = false;

  void Fields(Archive& a);
};

}  // namespace velmora
