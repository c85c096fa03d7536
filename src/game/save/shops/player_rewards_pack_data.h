#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Archive;
struct PlayerReward;

// One day's share of a rewards pack.
struct PlayerRewardsTier {
  // The `days` of a tier that can be collected at once.
  static constexpr int32_t INSTANT = -1;

  bool didCollect = false;
  std::vector<Ref<PlayerReward>> rewards;
  // The tier's day number; 0 counts it by its position.
  int32_t days = 0;

  PlayerRewardsTier() = default;
  PlayerRewardsTier(std::vector<Ref<PlayerReward>> rewards, int32_t days) : rewards(std::move(rewards)), days(days) {}
  // The copy has rewards of its own.
  PlayerRewardsTier(const PlayerRewardsTier& copy);
  PlayerRewardsTier& operator=(const PlayerRewardsTier&) = delete;

  void Fields(Archive& a);
};

// A reward that is collected tier by tier over several days: both its definition and a player's copy of it.
struct PlayerRewardsPackData {
  struct TierAndDay {
    Ref<PlayerRewardsTier> tier;
    int32_t day = -1;
  };

  std::string id;
  int32_t serialId = 0;
  std::vector<Ref<PlayerRewardsTier>> tiers;
  // The start of the pack's calendar; below 1, days count from each collection.
  int64_t start = 0;
  int64_t nextUnlock = 0;
  // Whether the pack stays once its last tier is collected.
  bool shouldKeep = false;

  PlayerRewardsPackData() = default;
  // The copy has tiers of its own.
  PlayerRewardsPackData(const PlayerRewardsPackData& copy);
  PlayerRewardsPackData& operator=(const PlayerRewardsPackData&) = delete;

  // The definition with this id, or empty.
  static Ref<PlayerRewardsPackData> GetPack(std::string_view namedId);
  static Ref<PlayerRewardsPackData> GetPack(int32_t serialId);
  // A copy of a definition that can be collected from now on. An unknown id is reported and gives no pack.
  static Ref<PlayerRewardsPackData> CreatePack(int32_t serialId, int64_t start);

  int32_t GetTiersCountWithoutInstant() const;
  TierAndDay GetNextRewardTier() const;
  TierAndDay GetLastCollectedTier() const;

  void Fields(Archive& a);
};

// The definitions of all rewards packs.
struct PlayerRewardsPacksData {
  std::vector<Ref<PlayerRewardsPackData>> packs;
};

}  // namespace velmora
