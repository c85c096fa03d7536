#pragma once

#include <cstdint>

#include "core/ownership/ref.h"

namespace velmora {

class ArenaLeague;
struct PlayerReward;
struct SideQuestData;

namespace ArenaRewardsSystem {

// What a level of a league's personal quest pays. These quests have the levels 0 to 2; any other throws.
Ref<PlayerReward> RewardForPvPSideQuest(const SideQuestData& questData, int32_t level, const ArenaLeague& league);

}  // namespace ArenaRewardsSystem

}  // namespace velmora
