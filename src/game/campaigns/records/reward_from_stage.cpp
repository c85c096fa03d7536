/*
 * Binds a starting stage and its bundle label to archive keys.
 */
#include "game/campaigns/records/reward_from_stage.h"

#include "core/json/archive.h"

namespace velmora {

void RewardFromStage::Fields(Archive& a) {
  a("fromStageLevel", fromStageLevel);
  a("rewardBundle", rewardBundle);
}

}  // namespace velmora
