#pragma once

#include <cstdint>

namespace velmora {

class Archive;

// A gold mine's numbers at one level.
struct UpgradeMineEconomyData {
  int32_t level = 0;
  int32_t maxGold = 0;
  int32_t upgradeCost = 0;
  float goldPerMinute = 0;
  int32_t powerRequired = 0;

  void Fields(Archive& a);
};

}  // namespace velmora
