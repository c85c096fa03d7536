/*
 * Converts chests and orb sacks to and from player rewards. Level and faction share the reward's
 * var1, with Pack writing it and SplitChestRewardVar1Data reading it, so the two must stay in
 * step. The chest's rarity travels as the item id. Orb sacks reuse the same packing behind their
 * own type check.
 */
#include "game/player/chests/player_chest_provider.h"

#include "core/log/vortisan_logger.h"
#include "game/data/consts/chest_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/chests/player_chest.h"

namespace velmora {

namespace {

// Levels must stay from 0 to 9999, or they would spill into the faction part. Changing the step
// would make values already packed unreadable.
constexpr int32_t FACTION_STEP = 10000;
constexpr char NOT_A_CHEST[] = "Tried to get a chest from a non-chest reward";

// Level 7 with a faction of value 2 gives 20007.
int32_t Pack(int32_t level, ChestFaction faction) { return level + static_cast<int32_t>(faction) * FACTION_STEP; }

// Logs the complaint on a mismatch and hands the condition back, so callers can check and branch
// in one expression.
bool Expect(bool isRightType, std::string_view complaint) {
  if (!isRightType) VortisanLogger::LogError(complaint);
  return isRightType;
}

}  // namespace

namespace PlayerChestProvider {

ChestLevelAndFaction SplitChestRewardVar1Data(const PlayerReward& reward) {
  // A reward that is no chest gives level 0 and faction All.
  return Expect(reward.IsChest(), NOT_A_CHEST) ? SplitChestRewardVar1Data(reward.var1) : ChestLevelAndFaction{};
}

ChestLevelAndFaction SplitChestRewardVar1Data(int32_t var1) {
  // Undoes Pack: 20007 gives level 7 as the remainder and faction 2 as the quotient. The faction
  // is cast without checking that such a value exists.
  return {var1 % FACTION_STEP, static_cast<ChestFaction>(var1 / FACTION_STEP)};
}

int32_t ChangeChestLevelOnExistingVar1(int32_t var1, int32_t newLevel) {
  // Only the level part is replaced: 20007 with new level 9 becomes 20009.
  return Pack(newLevel, SplitChestRewardVar1Data(var1).faction);
}

Ref<PlayerReward> GetAdjustedChestReward(Ref<PlayerReward> reward, int32_t adjustedLevel) {
  reward->var1 = ChangeChestLevelOnExistingVar1(reward->var1, adjustedLevel);
  return reward;
}

std::pair<int32_t, int32_t> CreateItemIdAndVar1(ObjectRarity rarity, int32_t level, ChestFaction faction) {
  return {static_cast<int32_t>(rarity), Pack(level, faction)};
}

Ref<PlayerReward> CreateAsPlayerReward(ObjectRarity rewardRarity, int32_t rewardLevel, ChestFaction rewardFaction) {
  const auto [itemId, var1] = CreateItemIdAndVar1(rewardRarity, rewardLevel, rewardFaction);
  return MakeRef<PlayerReward>(RewardType::chest, 1, itemId, var1);
}

Ref<PlayerChest> ConvertToChest(const PlayerReward& reward) {
  // Null for a reward of another type, so callers must check the result.
  if (!Expect(reward.IsChest(), NOT_A_CHEST)) return {};
  const auto [level, faction] = SplitChestRewardVar1Data(reward.var1);
  return MakeRef<PlayerChest>(reward.ChestRarity(), level, faction);
}

std::string CreateChestName(ObjectRarity rarity, ChestFaction faction) {
  // All adds no region, leaving just the rarity and the word Chest.
  const std::string region = faction == ChestFaction::All ? "" : " " + AbstractPlayerChest::ChestDisplayName(faction);
  return ToString(rarity) + region + " Chest";
}

Ref<PlayerReward> CreateMysteryChestReward() {
  // An item reward rather than a chest reward, with no level or faction packed into it here.
  return MakeRef<PlayerReward>(RewardType::item, 1, GameConsts::Chests::MYSTERY_CHEST_ITEM_ID);
}

Ref<PlayerReward> GenerateRewardFromMysteryChest(ChestFaction chestFaction, int32_t chestLevel) {
  // The rarity is drawn anew on each call by the configured weights; level and faction are the
  // caller's.
  const ObjectRarity rarity = GetRandomEnumValueByWeights(DataLoader::GameEconomyData().mysteryChestRarityWeights);
  return CreateAsPlayerReward(rarity, chestLevel, chestFaction);
}

}  // namespace PlayerChestProvider

namespace PlayerOrbSackProvider {

ChestLevelAndFaction SplitOrbSackRewardVar1Data(const PlayerReward& reward) {
  if (!Expect(reward.IsOrbSack(), "Tried to get an orb sack from a non orb sack reward")) return {};
  return PlayerChestProvider::SplitChestRewardVar1Data(reward.var1);
}

void ChangeOrbSackLevel(PlayerReward& reward, int32_t level) {
  if (!Expect(reward.IsOrbSack(), "Tried to change orb sack level on a non orb sack reward")) return;
  // Writes into the caller's reward; one of another type is left unchanged.
  reward.var1 = PlayerChestProvider::ChangeChestLevelOnExistingVar1(reward.var1, level);
}

Ref<PlayerOrbSack> ConvertToOrbSack(const PlayerReward& reward) {
  if (!Expect(reward.IsOrbSack(), NOT_A_CHEST)) return {};
  const auto [level, faction] = SplitOrbSackRewardVar1Data(reward);
  return MakeRef<PlayerOrbSack>(level, faction);
}

Ref<PlayerReward> CreateAsPlayerReward(int32_t rewardLevel, ChestFaction rewardFaction) {
  // The item id is fixed at 0, so the sack is described by var1 alone.
  return MakeRef<PlayerReward>(RewardType::OrbSack, 1, 0, Pack(rewardLevel, rewardFaction));
}

}  // namespace PlayerOrbSackProvider

}  // namespace velmora
