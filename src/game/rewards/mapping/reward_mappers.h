#pragma once

#include <vector>

#include "core/collections/sort.h"
#include "core/mapping/model_mapper.h"
#include "game/arena/leagues/reward_tier.h"
#include "game/rewards/generation/sort_comparison_methods.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/unadjusted_player_reward.h"

namespace velmora {

class IRewardAdjuster;

using UnadjustedRewardDTOs = std::vector<Ref<UnadjustedPlayerRewardDTO>>;

// The mappers that turn authored rewards into the local player's. They are reached through the model mapper:
//
//   mapper->MapTo<UnadjustedRewardDTOs, PlayerRewards>(offer.rewards)

class UnadjustedPlayerRewardDtoToUnadjustedPlayerRewardMapper
    : public AbstractMapper<Ref<UnadjustedPlayerRewardDTO>, Ref<UnAdjustedPlayerReward>> {
 public:
  UnadjustedPlayerRewardDtoToUnadjustedPlayerRewardMapper() : AbstractMapper(/*allowNulls=*/true) {}

 protected:
  Ref<UnAdjustedPlayerReward> DoMapping(const Ref<UnadjustedPlayerRewardDTO>& source) override;
};

// Runs the adjusters on a copy of the source.
class UnadjustedToPlayerRewardMapper : public AbstractMapper<Ref<UnAdjustedPlayerReward>, Ref<PlayerReward>> {
 public:
  UnadjustedToPlayerRewardMapper() : AbstractMapper(/*allowNulls=*/true) {}

 protected:
  Ref<PlayerReward> DoMapping(const Ref<UnAdjustedPlayerReward>& source) override;

 private:
  InjectAll<IRewardAdjuster> adjusters;
};

class UnadjustedDTOToAdjustedRewardMapper : public AbstractMapper<Ref<UnadjustedPlayerRewardDTO>, Ref<PlayerReward>> {
 public:
  UnadjustedDTOToAdjustedRewardMapper() : AbstractMapper(/*allowNulls=*/true) {}

 protected:
  Ref<PlayerReward> DoMapping(const Ref<UnadjustedPlayerRewardDTO>& source) override;
};

class UnadjustedDtoToArenaRewardMapper : public AbstractMapper<Ref<UnadjustedPlayerRewardDTO>, ArenaReward> {
 protected:
  ArenaReward DoMapping(const Ref<UnadjustedPlayerRewardDTO>& source) override;
};

// Keeps the order of the list, but settles heroes first and orbs next, so that the rest of a group can follow them.
template <class Target>
class SmartPersonalRewardsGenericMapper : public AbstractMapper<UnadjustedRewardDTOs, std::vector<Target>> {
 protected:
  std::vector<Target> DoMapping(const UnadjustedRewardDTOs& source) override {
    std::vector<std::pair<size_t, Ref<UnadjustedPlayerRewardDTO>>> sortedRewards;
    for (size_t index = 0; index < source.size(); ++index) sortedRewards.emplace_back(index, source[index]);
    StableSort(sortedRewards, SortComparisonMethods::SMART_PERSONAL_REWARDS_COMPARISON_FUNC);

    std::vector<Target> rewards(source.size());
    for (const auto& [index, dto] : sortedRewards)
      rewards[index] = this->mainModelMapper->template MapTo<Ref<UnadjustedPlayerRewardDTO>, Target>(dto);
    return rewards;
  }
};

using PlayerRewardSmartPersonalRewardsMapper = SmartPersonalRewardsGenericMapper<Ref<PlayerReward>>;
using ArenaRewardSmartPersonalRewardsMapper = SmartPersonalRewardsGenericMapper<ArenaReward>;

}  // namespace velmora
