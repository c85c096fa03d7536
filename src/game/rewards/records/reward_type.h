#pragma once

#include "core/text/enum.h"

namespace velmora {

// The names reach analytics and the values are saved, so neither may change.
VELMORA_ENUM(RewardType, gold = 0, xp = 1, diamond = 2, item = 3, evoItem = 4, chest = 6, hero = 7, dailyPack = 8,
             energy = 10, energyCap = 11, structure = 12, npc = 13, OrbSack = 14, ChanceReward = 16);

VELMORA_ENUM(ChanceRewardType, Arena = 0, Campaign = 1);

}  // namespace velmora
