/*
 * Names each milestone member to the archive, so that the unlock stages are data rather than code.
 * The top-level object passes its single stage ids first, then the three id lists, then the
 * blacksmith and campaign entries, whose own Fields methods give the keys within one entry. The
 * values are taken as the archive leaves them, with no further processing here.
 */
#include "game/progress/story/game_progress_milestones.h"

#include "core/json/archive.h"

namespace velmora {

void BlacksmithUnlockableData::Fields(Archive& a) {
  a("blacksmithId", blacksmithId);
  a("unlockStageId", unlockStageId);
}

void CampaignUnlockableData::Fields(Archive& a) {
  a("mapId", mapId);
  a("areaName", areaName);
  a("unlockStageId", unlockStageId);
}

// The key strings are literals, so renaming a member leaves the data format alone, while editing a
// string changes which key is used. A new milestone needs both a member in the header and a line
// here.
void GameProgressMilestonesDataObject::Fields(Archive& a) {
  a("minStageForTrainingStageId", minStageForTrainingStageId);
  a("minStageForBoostStageId", minStageForBoostStageId);
  a("maxLearningStageId", maxLearningStageId);
  a("dailyDiamondsStructureNotificationUnlockStageId", dailyDiamondsStructureNotificationUnlockStageId);
  a("bookNotificationUnlockStageId", bookNotificationUnlockStageId);
  a("autoBattleUnlockStageId", autoBattleUnlockStageId);
  a("dedOvoArenaUnlockStageId", dedOvoArenaUnlockStageId);
  a("tournamentsUnlockStageId", tournamentsUnlockStageId);
  a("campaignsUnlockStageId", campaignsUnlockStageId);
  a("kingdomSceneUnlockStageId", kingdomSceneUnlockStageId);
  a("ascensionAltarUnlockStageId", ascensionAltarUnlockStageId);
  a("rankUpAltarUnlockStageId", rankUpAltarUnlockStageId);
  a("goldMineUnlockStageId", goldMineUnlockStageId);
  a("ravezezoUnlockStageId", ravezezoUnlockStageId);
  a("guildStoryUnlockStageId", guildStoryUnlockStageId);
  a("guildCampaignUnlockStageId", guildCampaignUnlockStageId);
  a("forgeUnlockStageId", forgeUnlockStageId);
  a("duviriUnlockStageId", duviriUnlockStageId);
  a("trainingGroundsUnlockStageId", trainingGroundsUnlockStageId);
  a("saleOfferUnlockStagesId", saleOfferUnlockStagesId);
  a("artifactOffersStageToUnlockId", artifactOffersStageToUnlockId);
  a("backendOffersStageToUnlockId", backendOffersStageToUnlockId);
  a("versionBlockingEnabledStageId", versionBlockingEnabledStageId);
  a("liveEventsUnlockStageId", liveEventsUnlockStageId);
  a("sagaDifficultyUnlockStageId", sagaDifficultyUnlockStageId);
  a("playModesUnlockStageId", playModesUnlockStageId);
  a("seasonsUnlockStageId", seasonsUnlockStageId);
  a("offerBubbleUnlockStageId", offerBubbleUnlockStageId);
  // The three lists go over whole, and their order carries meaning, since an entry's position is
  // the type it belongs to.
  a("mineUnlockStageIds", mineUnlockStageIds);
  a("expeditionUnlockStageIds", expeditionUnlockStageIds);
  a("tournamentUnlockStageIds", tournamentUnlockStageIds);
  a("blacksmithUnlockStages", blacksmithUnlockStages);
  a("campaignUnlockStages", campaignUnlockStages);
}

}  // namespace velmora
