#pragma once

#include <optional>
#include "core/di/inject.h"
#include "game/party/training_grounds/training_grounds_data.h"

namespace velmora {

// Reads the table of the training grounds' levels.
class TrainingGroundsDataProvider {
 public:
  // An index beyond the table is reported.
  std::optional<TrainingGroundsData> GetDataForLevel(int32_t levelIndex) const;
  // The highest level index.
  int32_t MaxLevel() const { return static_cast<int32_t>(trainingGroundsData->data.size()) - 1; }
  int32_t MaxTrainingSlots() const { return trainingGroundsData->maxTrainingSlots; }
  int32_t MilestoneEveryXLevels() const { return trainingGroundsData->milestoneEveryXLevels; }

 private:
  Inject<TrainingGroundsDataObject> trainingGroundsData;
};

}  // namespace velmora
