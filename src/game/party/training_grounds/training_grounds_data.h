#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

class Archive;

// One level of the training grounds.
struct TrainingGroundsData {
  // The price of upgrading to this level.
  int32_t diamondsCost = 0;
  int32_t xpPerMinute = 0;
  int32_t availableSlots = 0;

  void Fields(Archive& a);
};

struct TrainingGroundsDataObject {
  // Row i is shown to the player as level i + 1.
  std::vector<TrainingGroundsData> data;
  int32_t maxTrainingSlots = 0;
  int32_t milestoneEveryXLevels = 5;

  void Fields(Archive& a);
};

}  // namespace velmora
