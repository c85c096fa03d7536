#pragma once

#include "game/data/enums/chest_faction.h"
#include "game/rewards/generation/chests/i_chest_rewards_provider.h"

namespace velmora {

struct CharacterBaseData;

// Whether chests of that faction hand out the hero's orbs.
bool AreCharacterOrbsRelevantForChest(const CharacterBaseData& hero, ChestFaction faction);

// Draws one stack of orbs for each slot, never two of one hero.
class OrbSackRewardsProvider : public IChestRewardsProvider {
 public:
  PlayerRewards GetRewards(const IChestRewardsStatsProvider& stats, const AbstractPlayerChest& orbSack) const override;
};

// Draws XP items, gold, diamonds if there are any, and then orbs as a sack does.
class ChestRewardsProvider : public IChestRewardsProvider {
 public:
  PlayerRewards GetRewards(const IChestRewardsStatsProvider& stats, const AbstractPlayerChest& chest) const override;
};

}  // namespace velmora
