/*
 * Lists the fields of mission records for the archive, each under a text key. The keys must go on
 * matching the stored content even if a member is renamed.
 */
#include "game/progress/missions/mission_dto.h"

#include "core/json/archive.h"

namespace velmora {

void StageInfo::Fields(Archive& a) {
  a("episode", episode);
  a("stage", stage);
}

template <class Kind>
void MissionDto<Kind>::Fields(Archive& a) {
  a("missionType", missionType);
  a("stageInfo", stageInfo);
  a("counter", counter);
  a("counters", counters);
  a("heroLevel", heroLevel);
  a("heroRank", heroRank);
  a("heroAscendLevel", heroAscendLevel);
  a("trialsLevel", trialsLevel);
  a("difficulty", difficulty);
  a("buildingLevel", buildingLevel);
  a("isLifetimeCounter", isLifetimeCounter);
  a("isAnyType", isAnyType);
  a("campaignType", campaignType);
  a("trialType", trialType);
  a("buildingType", buildingType);
  a("energyType", energyType);
  a("faction", faction);
  a("rarities", rarities);
  a("questType", questType);
  a("shouldRandomize", shouldRandomize);
}

// The template's Fields is defined in this source, so each kind used elsewhere must be
// instantiated here or it will not link.
template struct MissionDto<MissionType>;
template struct MissionDto<KingdomLevelMissionType>;

}  // namespace velmora
