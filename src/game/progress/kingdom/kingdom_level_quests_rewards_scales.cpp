/*
 * Names the three reward scales for the archive, each under a key equal to its field's name.
 */
#include "game/progress/kingdom/kingdom_level_quests_rewards_scales.h"

#include "core/json/archive.h"

namespace velmora {

void KingdomLevelQuestsRewardsScales::Fields(Archive& a) {
  a("goldRewardScale", goldRewardScale);
  a("xpRewardScale", xpRewardScale);
  a("orbRewardScale", orbRewardScale);
}

}  // namespace velmora
