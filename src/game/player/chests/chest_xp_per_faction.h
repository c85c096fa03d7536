#pragma once

#include <cstdint>

namespace velmora {

class Archive;
enum class ChestFaction : int32_t;

// The player's chest level with one faction.
struct ChestXpPerFaction {
  int32_t level = 1;
  int32_t totalXp = 0;  // towards the next level
  ChestFaction faction{};

  void Fields(Archive& a);
};

}  // namespace velmora
