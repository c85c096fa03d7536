#pragma once

#include <optional>
#include <vector>

#include "core/math/mathf.h"
#include "game/data/enums/object_rarity.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {

// One thing that a chest may hold.
struct GenericChestItemStats {
  RangeType range;
  ObjectRarity rarity{};
  float chance = 0;
  int32_t itemId = -1;      // -1: not used
  int32_t baseAmount = -1;  // -1: not used
};

// The odds and amounts of one chest or orb sack.
class IChestRewardsStatsProvider {
 public:
  virtual ~IChestRewardsStatsProvider() = default;

  virtual ObjectRarity ChestRarity() const = 0;
  virtual GenericChestItemStats GoldStats() const = 0;
  virtual GenericChestItemStats XpStats() const = 0;
  virtual std::optional<GenericChestItemStats> DiamondsItemStats() const = 0;
  // The possible contents of each orb slot.
  virtual const std::vector<std::vector<GenericChestItemStats>>& EvolutionItems() const = 0;
};

// Draws the contents of a chest or orb sack.
class IChestRewardsProvider {
 public:
  virtual ~IChestRewardsProvider() = default;

  virtual PlayerRewards GetRewards(const IChestRewardsStatsProvider& chestStatsProvider,
                                   const AbstractPlayerChest& chest) const = 0;
};

// The providers that fit the kind of chest.
Ref<IChestRewardsProvider> NewChestRewardsProvider(const AbstractPlayerChest& chest);
Ref<IChestRewardsStatsProvider> NewChestStatsRewardsProvider(const AbstractPlayerChest& chest);

}  // namespace velmora
