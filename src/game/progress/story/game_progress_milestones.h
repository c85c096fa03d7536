/*
 * Holds the stage ids that gate features, as plain data passed through Fields. Single features
 * have one string each; mines, expeditions and tournaments use lists addressed by type;
 * blacksmiths and campaigns use lists of entries that carry their own id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// Archive appears here only as a reference parameter, so a forward declaration is enough and
// includers do not pull in the JSON header.
class Archive;

struct BlacksmithUnlockableData {
  int32_t blacksmithId = 0;
  std::string unlockStageId;

  void Fields(Archive& a);
};

struct CampaignUnlockableData {
  int32_t mapId = 0;  // The campaign type's value.
  std::string areaName;
  std::string unlockStageId;

  void Fields(Archive& a);
};

// The stage whose completion opens each feature.
struct GameProgressMilestonesDataObject {
  std::string minStageForTrainingStageId;
  std::string minStageForBoostStageId;
  std::string maxLearningStageId;
  std::string dailyDiamondsStructureNotificationUnlockStageId;
  std::string bookNotificationUnlockStageId;
  std::string autoBattleUnlockStageId;
  std::string dedOvoArenaUnlockStageId;
  std::string tournamentsUnlockStageId;
  std::string campaignsUnlockStageId;
  std::string kingdomSceneUnlockStageId;
  std::string ascensionAltarUnlockStageId;
  std::string rankUpAltarUnlockStageId;
  std::string goldMineUnlockStageId;
  std::string ravezezoUnlockStageId;
  std::string guildStoryUnlockStageId;
  std::string guildCampaignUnlockStageId;
  std::string forgeUnlockStageId;
  std::string duviriUnlockStageId;
  std::string trainingGroundsUnlockStageId;
  std::string saleOfferUnlockStagesId;
  std::string artifactOffersStageToUnlockId;
  std::string backendOffersStageToUnlockId;
  std::string versionBlockingEnabledStageId;
  std::string liveEventsUnlockStageId;
  std::string sagaDifficultyUnlockStageId;
  std::string playModesUnlockStageId;
  std::string seasonsUnlockStageId;
  std::string offerBubbleUnlockStageId;
  // A default object already holds five empty ids, so positions 0 to 4 can be read before any data
  // arrives. Reordering the mine types would shift which id each one gets.
  std::vector<std::string> mineUnlockStageIds = std::vector<std::string>(5);        // By mine type.
  std::vector<std::string> expeditionUnlockStageIds = std::vector<std::string>(6);  // By expedition type.
  std::vector<std::string> tournamentUnlockStageIds = std::vector<std::string>(5);  // By arena type.
  // Starts empty; each entry carries its own blacksmithId, so its position need not stand for it.
  std::vector<BlacksmithUnlockableData> blacksmithUnlockStages;
  std::vector<CampaignUnlockableData> campaignUnlockStages;

  void Fields(Archive& a);
};

}  // namespace velmora
