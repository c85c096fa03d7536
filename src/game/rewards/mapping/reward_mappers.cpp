/*
 * Turns authored rewards into player or arena rewards in stages: DTO to unadjusted reward, through
 * the adjusters, to the final record. The later mappers call the model mapper again for the
 * earlier stages, so the arena path also passes through the adjusters.
 */
#include "game/rewards/mapping/reward_mappers.h"

#include "game/rewards/mapping/reward_adjusters.h"

namespace velmora {

using Dto = Ref<UnadjustedPlayerRewardDTO>;

Ref<UnAdjustedPlayerReward> UnadjustedPlayerRewardDtoToUnadjustedPlayerRewardMapper::DoMapping(const Dto& source) {
  return MakeRef<UnAdjustedPlayerReward>(UnAdjustedPlayerReward{*source});
}

Ref<PlayerReward> UnadjustedToPlayerRewardMapper::DoMapping(const Ref<UnAdjustedPlayerReward>& source) {
  UnAdjustedPlayerReward reward = *source;
  // ShouldAdjust is asked about the working copy, so an adjuster sees what the ones before it
  // changed.
  for (const Ref<IRewardAdjuster>& adjuster : adjusters.Get()) {
    if (adjuster->ShouldAdjust(reward)) adjuster->Adjust(reward);
  }
  return MakeRef<PlayerReward>(reward.rewardType, reward.amount, reward.itemId, reward.var1);
}

Ref<PlayerReward> UnadjustedDTOToAdjustedRewardMapper::DoMapping(const Dto& source) {
  const auto unadjusted = mainModelMapper->MapTo<Dto, Ref<UnAdjustedPlayerReward>>(source);
  return mainModelMapper->MapTo<Ref<UnAdjustedPlayerReward>, Ref<PlayerReward>>(unadjusted);
}

ArenaReward UnadjustedDtoToArenaRewardMapper::DoMapping(const Dto& source) {
  const auto reward = mainModelMapper->MapTo<Dto, Ref<PlayerReward>>(source);
  return {reward->rewardType, static_cast<float>(reward->amount), reward->itemId, reward->var1};
}

}  // namespace velmora
