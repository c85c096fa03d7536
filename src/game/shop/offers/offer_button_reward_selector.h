#pragma once

#include <cstdint>

#include "game/rewards/records/player_reward.h"

namespace velmora::OfferButtonRewardSelector {

// The reward an offer's button shows: the one of highest priority, the first of equals; empty for no rewards.
Ref<PlayerReward> SelectReward(const PlayerRewards& rewards);
// The better of the two by priority; the first where they rank the same. Either may be empty.
Ref<PlayerReward> ReturnBetterReward(const Ref<PlayerReward>& current, const Ref<PlayerReward>& candidate);
// Heroes first, rarer before less rare, then orbs, brews, souls, artifacts, tomes, chests, the hammer and the instant
// chest, energy, and diamonds and gold last; anything else ranks 0.
int32_t PriorityForReward(const PlayerReward& reward);

}  // namespace velmora::OfferButtonRewardSelector
