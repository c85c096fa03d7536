#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/ownership/ref.h"
#include "game/data/enums/chest_faction.h"
#include "game/data/enums/object_rarity.h"

namespace velmora {

struct PlayerChest;
struct PlayerOrbSack;
struct PlayerReward;

// What the var1 of a chest or orb sack reward packs.
struct ChestLevelAndFaction {
  int32_t level = 0;
  ChestFaction faction = ChestFaction::All;

  bool operator==(const ChestLevelAndFaction&) const = default;
};

// Packs chests into rewards and unpacks them. A reward of the wrong type is logged and gives a neutral answer.
namespace PlayerChestProvider {

ChestLevelAndFaction SplitChestRewardVar1Data(const PlayerReward& reward);
ChestLevelAndFaction SplitChestRewardVar1Data(int32_t var1);
int32_t ChangeChestLevelOnExistingVar1(int32_t var1, int32_t newLevel);
// Changes the reward itself.
Ref<PlayerReward> GetAdjustedChestReward(Ref<PlayerReward> reward, int32_t adjustedLevel);
std::pair<int32_t, int32_t> CreateItemIdAndVar1(ObjectRarity rarity, int32_t level, ChestFaction faction);
Ref<PlayerReward> CreateAsPlayerReward(ObjectRarity rewardRarity, int32_t rewardLevel, ChestFaction rewardFaction);
Ref<PlayerChest> ConvertToChest(const PlayerReward& reward);
std::string CreateChestName(ObjectRarity rarity, ChestFaction faction);
Ref<PlayerReward> CreateMysteryChestReward();
// A chest of a random rarity.
Ref<PlayerReward> GenerateRewardFromMysteryChest(ChestFaction chestFaction, int32_t chestLevel);

}  // namespace PlayerChestProvider

// The same for orb sacks.
namespace PlayerOrbSackProvider {

ChestLevelAndFaction SplitOrbSackRewardVar1Data(const PlayerReward& reward);
void ChangeOrbSackLevel(PlayerReward& reward, int32_t level);
Ref<PlayerOrbSack> ConvertToOrbSack(const PlayerReward& reward);
Ref<PlayerReward> CreateAsPlayerReward(int32_t rewardLevel, ChestFaction rewardFaction);

}  // namespace PlayerOrbSackProvider

// All matches every faction.
constexpr bool IsMatch(ChestFaction faction, ChestFaction other) {
  return faction == ChestFaction::All || other == ChestFaction::All || faction == other;
}

}  // namespace velmora
