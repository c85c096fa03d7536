/*
 * Holds the rewards that may be drawn together with their odds, and lists them after filtering,
 * either as immutable values or as copies that the caller may change. Both kinds of list go
 * through GetFilteredProbabilities, so they keep the same entries in the same order. The static
 * helpers scale a reward by type and work out the random spread that gold alone receives.
 */
#include "game/maps/rewards/reward_bundle.h"

#include <algorithm>

#include "core/collections/ref_lists.h"
#include "core/json/archive.h"
#include "core/math/mathf.h"
#include "core/random/game_random.h"
#include "game/player/rewards/player_reward.h"

namespace velmora {

namespace {

constexpr float GOLD_SPREAD = 0.2f;

}  // namespace

// Matches an orb entry whose amount is 0; an orb with any other amount is matched by OrbFilter
// alone.
bool RewardBundle::RandomOrbFilter(const ImmutablePlayerReward& reward) {
  return OrbFilter(reward) && reward.Amount() == 0;
}

bool RewardBundle::OrbFilter(const ImmutablePlayerReward& reward) {
  return reward.GetRewardType() == RewardType::evoItem;
}

// The list is taken by value, so a caller that passes a named list keeps its own unchanged.
RewardBundle::Filters RewardBundle::AddFilter(Filters filters, Filter filterToAdd) {
  filters.push_back(std::move(filterToAdd));
  return filters;
}

RewardBundle RewardBundle::Copy() const { return {label, CopiesOf(rewardProbabilities)}; }

// The added entries are shared with the source list, not copied. That list must not be this
// bundle's own, since a vector cannot insert a range of itself.
void RewardBundle::AddRewards(const std::vector<Ref<RewardProbability>>& probabilitiesToAdd) {
  rewardProbabilities.insert(rewardProbabilities.end(), probabilitiesToAdd.begin(), probabilitiesToAdd.end());
}

std::vector<Ref<RewardProbability>> RewardBundle::GetFilteredProbabilities(const Filters& filters) const {
  std::vector<Ref<RewardProbability>> passed;
  for (const auto& entry : rewardProbabilities) {
    const ImmutablePlayerReward reward = entry->GetImmutablePlayerReward();
    // A filter names what to leave out: one match drops the entry, and an empty filter list keeps
    // them all.
    if (std::ranges::none_of(filters, [&](const Filter& excludes) { return excludes(reward); }))
      passed.push_back(entry);
  }
  return passed;
}

std::vector<ImmutablePlayerReward> RewardBundle::GetImmutablePossibleRewards(const Filters& filters) const {
  std::vector<ImmutablePlayerReward> rewards;
  for (const auto& entry : GetFilteredProbabilities(filters)) rewards.push_back(entry->GetImmutablePlayerReward());
  return rewards;
}

std::vector<Ref<PlayerReward>> RewardBundle::GetMutablePossibleRewards(const Filters& filters) const {
  std::vector<Ref<PlayerReward>> rewards;
  for (const auto& entry : GetFilteredProbabilities(filters)) rewards.push_back(entry->MutableCopy());
  return rewards;
}

std::vector<Ref<PlayerReward>> RewardBundle::GetPossibleRewards(const std::vector<Ref<RewardBundle>>& bundles,
                                                                const Filters& filters) {
  std::vector<Ref<PlayerReward>> rewards;
  for (const auto& bundle : bundles)
    std::ranges::copy(bundle->GetMutablePossibleRewards(filters), std::back_inserter(rewards));
  return rewards;
}

float RewardBundle::GetRewardScaleByType(RewardType rewardType, const std::vector<RewardScale>& scales) {
  const auto found = std::ranges::find(scales, rewardType, &RewardScale::rewardType);
  // A type without a scale of its own keeps its amount, hence 1.
  return found == scales.end() ? 1 : found->scale;
}

// Gives only the change, which the caller has to add to preValue.
int32_t RewardBundle::GetRandomDelta(RewardType rewardType, int32_t preValue) {
  if (rewardType != RewardType::gold) return 0;
  return GetDelta(preValue, GameRandom::NextFloat(-GOLD_SPREAD, GOLD_SPREAD));
}

int32_t RewardBundle::GetDelta(int32_t preValue, float delta) {
  // Rounding down makes the spread uneven for small amounts: 7 gold at -0.2 gives -2 and at 0.2
  // gives 1, so GetMinMax returns 5 and 8.
  return FloorToInt(static_cast<float>(preValue) * delta);
}

std::pair<int32_t, int32_t> RewardBundle::GetMinMax(RewardType rewardType, int32_t preValue) {
  if (rewardType != RewardType::gold) return {preValue, preValue};
  return {preValue + GetDelta(preValue, -GOLD_SPREAD), preValue + GetDelta(preValue, GOLD_SPREAD)};
}

std::pair<double, double> RewardBundle::GetRewardRange(const PlayerReward& reward) {
  return GetMinMax(reward.rewardType, reward.amount);
}

void RewardBundle::Fields(Archive& a) {
  a("label", label);
  a("rewardProbabilities", rewardProbabilities);
}

}  // namespace velmora
