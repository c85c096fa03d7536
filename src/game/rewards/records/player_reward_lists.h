#pragma once

#include <cstdint>
#include <vector>

#include "game/player/items/item_kinds.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

struct UnAdjustedPlayerReward;
struct UnadjustedPlayerRewardDTO;

// Tidies rewards before they are granted.
namespace PlayerRewardExtensionMethods {

// The summed amounts of the rewards of one type.
int64_t SumReward(const PlayerRewards& rewards, RewardType type);
// The first reward's amount, as a pack that shows one number shows it; 0 when there is none.
int32_t FirstAmount(const PlayerRewards& rewards);
// Replaces a hero that is below its kind's starting rank or level by one at both.
void AdjustHeroRewardsToMinimums(PlayerRewards& rewards);
// Changes the tome rewards themselves.
void AdjustTomeTypeToClass(const PlayerRewards& rewards, TomeClass tomeClass);
// Of the XP items, keeps only the greatest kind.
PlayerRewards& FilterSmallerXpItems(PlayerRewards& rewards);

}  // namespace PlayerRewardExtensionMethods

// Turns authored rewards into the player's, with no selection strategy. An empty reward stays empty.
namespace PlayerRewardMapperExtensions {

// A chest takes the local player's chest level.
Ref<PlayerReward> AdjustToPlayer(const Ref<UnAdjustedPlayerReward>& reward);

}  // namespace PlayerRewardMapperExtensions

}  // namespace velmora
