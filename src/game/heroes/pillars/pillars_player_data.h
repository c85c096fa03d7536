#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

class Archive;

struct PillarsItemPlayerData {
  // The item's index in its class's configuration.
  int32_t itemId = 0;
  int32_t level = 0;

  bool operator==(const PillarsItemPlayerData&) const = default;
  void Fields(Archive& a);
};

// The saved levels of the pillars of power. An item has an entry only after its first upgrade.
struct PillarsPlayerData {
  std::vector<PillarsItemPlayerData> faith;
  std::vector<PillarsItemPlayerData> wisdom;
  std::vector<PillarsItemPlayerData> valor;
  std::vector<PillarsItemPlayerData> force;

  // Throws std::out_of_range for a class that has no pillar.
  std::vector<PillarsItemPlayerData>& GetClassConfig(int32_t classId);
  void Fields(Archive& a);
};

}  // namespace velmora
