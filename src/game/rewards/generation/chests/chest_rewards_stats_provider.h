/*
 * Holds the finished stats of a sack or a chest behind one interface, so that drawing code needn't
 * know which it has. The getters only hand out what the constructor computed.
 */
#pragma once

#include "game/rewards/generation/chests/i_chest_rewards_provider.h"

namespace velmora {

struct PlayerChest;

// A sack holds hero orbs and nothing else.
class OrbSackRewardsStatsProvider : public IChestRewardsStatsProvider {
 public:
  explicit OrbSackRewardsStatsProvider(const AbstractPlayerChest& orbSack);

  // A sack answers with empty defaults here, and its rewards provider reads only the evolution
  // items.
  ObjectRarity ChestRarity() const override { return {}; }
  GenericChestItemStats GoldStats() const override { return {}; }
  GenericChestItemStats XpStats() const override { return {}; }
  std::optional<GenericChestItemStats> DiamondsItemStats() const override { return std::nullopt; }
  // Refers to the member itself, so the result must not outlive this provider.
  const std::vector<std::vector<GenericChestItemStats>>& EvolutionItems() const override { return evolutionItems; }

 private:
  std::vector<std::vector<GenericChestItemStats>> evolutionItems;
};

// The stats are fixed at construction, so a preview shows the very ranges that the draw uses.
class ChestRewardsStatsProvider : public IChestRewardsStatsProvider {
 public:
  explicit ChestRewardsStatsProvider(const PlayerChest& chest);

  ObjectRarity ChestRarity() const override { return rarity; }
  GenericChestItemStats GoldStats() const override { return gold; }
  GenericChestItemStats XpStats() const override { return xp; }
  std::optional<GenericChestItemStats> DiamondsItemStats() const override { return diamonds; }
  const std::vector<std::vector<GenericChestItemStats>>& EvolutionItems() const override { return evolutionItems; }

 private:
  // Has to stay the first field: members are initialised in declaration order, and gold and
  // evolutionItems are computed from it.
  ObjectRarity rarity;
  GenericChestItemStats gold;
  GenericChestItemStats xp;
  std::optional<GenericChestItemStats> diamonds;
  std::vector<std::vector<GenericChestItemStats>> evolutionItems;
};

}  // namespace velmora
