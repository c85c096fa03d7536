#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/arena/leagues/reward_tier.h"

namespace velmora {

// Leagues and events announce orb rewards as a number of rank-ups. This makes them the orbs of one hero.
void PayOrbsOfHero(std::vector<ArenaReward>& rewards, int32_t heroId);

// The hero of the first orb reward.
std::optional<int32_t> FirstOrbHero(const RewardTier& tier);

}  // namespace velmora
