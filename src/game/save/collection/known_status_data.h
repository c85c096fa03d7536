#pragma once

#include <cstdint>

namespace velmora {

class Archive;

// A battle status that the player has seen.
struct KnownStatusData {
  int32_t id = 0;
  bool wasRevealed = false;

  KnownStatusData() = default;
  KnownStatusData(int32_t statusId, bool reveal) : id(statusId), wasRevealed(reveal) {}

  void Fields(Archive& a);
};

}  // namespace velmora
