#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/rewards/records/reward_type.h"

namespace velmora {

class Archive;
struct PlayerReward;

// A reward as a league or an event announces it. The amount is a factor until a hero is chosen for it.
struct ArenaReward {
  RewardType rewardType{};
  float amount = 0;
  int32_t itemId = 0;
  int32_t var1 = 0;

  ArenaReward() = default;
  ArenaReward(RewardType rewardType, float amount, int32_t itemId, int32_t var1)
      : rewardType(rewardType), amount(amount), itemId(itemId), var1(var1) {}

  // The same object for as long as it matches the fields.
  Ref<PlayerReward> GetPlayerReward() const;

  bool operator==(const ArenaReward& other) const;
  void Fields(Archive& a);

 private:
  mutable Ref<PlayerReward> playerReward;
};

// The rewards for a range of places. One without a range stands for no tier.
struct RewardTier {
  // The keys that the server reads on their own as it pays a board, which `Fields` lists.
  struct Keys {
    static constexpr char RANKS[] = "ranks";
    static constexpr char REWARDS[] = "rewards";
  };

  // "first-last", both included.
  std::string ranks;
  std::vector<ArenaReward> rewards;

  // Both are 0, which is nobody's place, when the range is malformed.
  int32_t MinRank() const;
  int32_t MaxRank() const;
  // "#4", or "#4-10".
  std::string Title() const;
  std::vector<Ref<PlayerReward>> PlayerRewards() const;

  bool operator==(const RewardTier&) const = default;
  void Fields(Archive& a);
};

}  // namespace velmora
