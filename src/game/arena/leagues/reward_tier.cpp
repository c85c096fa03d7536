/*
 * Turns the "first-last" text of a tier into ranks and a title, and its announced rewards into
 * player rewards. The range is parsed anew on each call, so a change to the text shows at once.
 */
#include "game/arena/leagues/reward_tier.h"

#include <charconv>
#include <utility>

#include "core/json/archive.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

namespace {

// "4-10" gives 4 and 10. "4" has no dash and "4-10x" leaves a character over, so both give 0 and
// 0, never half a range.
std::pair<int32_t, int32_t> ParseRange(const std::string& ranks) {
  const char* end = ranks.data() + ranks.size();
  std::pair<int32_t, int32_t> range;
  const auto first = std::from_chars(ranks.data(), end, range.first);
  if (first.ec != std::errc() || first.ptr == end || *first.ptr != '-') return {};
  const auto second = std::from_chars(first.ptr + 1, end, range.second);
  if (second.ec != std::errc() || second.ptr != end) return {};
  return range;
}

}  // namespace

Ref<PlayerReward> ArenaReward::GetPlayerReward() const {
  const PlayerReward current(rewardType, RoundToInt(amount), itemId, var1);
  // A changed field brings a new object instead of altering the old one, which earlier callers may
  // still hold.
  if (!playerReward || *playerReward != current) playerReward = current.GetCopy();
  return playerReward;
}

// The cached player reward is left out, so having asked for it does not make two equal rewards
// differ.
bool ArenaReward::operator==(const ArenaReward& other) const {
  return rewardType == other.rewardType && amount == other.amount && itemId == other.itemId && var1 == other.var1;
}

void ArenaReward::Fields(Archive& a) {
  a("rewardType", rewardType);
  a("amount", amount);
  a("itemId", itemId);
  a("var1", var1);
}

int32_t RewardTier::MinRank() const { return ParseRange(ranks).first; }

int32_t RewardTier::MaxRank() const { return ParseRange(ranks).second; }

std::string RewardTier::Title() const {
  if (MinRank() == MaxRank()) return Format("#{0}", MinRank());
  return Format("#{0}-{1}", MinRank(), MaxRank());
}

std::vector<Ref<PlayerReward>> RewardTier::PlayerRewards() const {
  std::vector<Ref<PlayerReward>> playerRewards;
  for (const ArenaReward& reward : rewards) playerRewards.push_back(reward.GetPlayerReward());
  return playerRewards;
}

void RewardTier::Fields(Archive& a) {
  a(Keys::RANKS, ranks);
  a(Keys::REWARDS, rewards);
}

}  // namespace velmora
