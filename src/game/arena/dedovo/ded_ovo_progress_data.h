#pragma once

#include <cstdint>

namespace velmora {

class Archive;

// What the save remembers of the attack-and-defence arena.
struct DedOvoProgressData {
  int64_t lastRefreshTimestamp = 0;
  int64_t downTimeEndTimestamp = 0;
  bool isDefensePartySet = false;
  // The cycle whose start was last announced.
  int32_t lastEventId = 0;

  void Fields(Archive& a);
};

}  // namespace velmora
