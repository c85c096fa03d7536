/*
 * Fetches one row of the level table by its zero-based index, answering with a copy, or with
 * nothing when the index has no row.
 */
#include "game/party/training_grounds/training_grounds_data_provider.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"

namespace velmora {

std::optional<TrainingGroundsData> TrainingGroundsDataProvider::GetDataForLevel(int32_t levelIndex) const {
  // A negative index is a quiet miss; one past the end is logged.
  if (levelIndex < 0) return std::nullopt;
  if (levelIndex <= MaxLevel()) return trainingGroundsData->data[levelIndex];
  VortisanLogger::LogReportedError(Format("TryGetIndex<TrainingGroundsData> out of bounds for index {0}", levelIndex));
  return std::nullopt;
}

}  // namespace velmora
