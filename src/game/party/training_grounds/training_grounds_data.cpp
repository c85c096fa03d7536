/*
 * Binds the training grounds' fields to their JSON keys, which must match the stored data; the
 * data object holds the table-wide settings.
 */
#include "game/party/training_grounds/training_grounds_data.h"

#include "core/json/archive.h"

namespace velmora {

void TrainingGroundsData::Fields(Archive& a) {
  a("diamondsCost", diamondsCost);
  a("xpPerMinute", xpPerMinute);
  a("availableSlots", availableSlots);
}

void TrainingGroundsDataObject::Fields(Archive& a) {
  a("data", data);
  a("maxTrainingSlots", maxTrainingSlots);
  a("milestoneEveryXLevels", milestoneEveryXLevels);
}

}  // namespace velmora
