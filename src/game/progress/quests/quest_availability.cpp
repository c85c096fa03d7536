/*
 * Maps each availability value to a string key in an archive; a renamed member must keep its old
 * key for stored content to go on matching.
 */
#include "game/progress/quests/quest_availability.h"

#include "core/json/archive.h"

namespace velmora {

void QuestAvailability::Fields(Archive& a) {
  a("isMetadataOnly", isMetadataOnly);
  a("dailyAvailability", dailyAvailability);
  a("isConditional", isConditional);
  a("targetCount", targetCount);
  a("comparator", comparator);
  a("desiredCount", desiredCount);
  a("unlockItemType", unlockItemType);
  a("unlockTournamentType", unlockTournamentType);
  a("unlockCampaignType", unlockCampaignType);
  a("stageToCompleteId", stageToCompleteId);
}

}  // namespace velmora
