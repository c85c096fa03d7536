/*
 * Works out what chests hold. The range functions scale a base value per rarity by the chest's
 * level, while the rewards themselves come from a provider made for the chest. Gold and diamonds
 * spread by a share of the amount, XP items by one either way. Reading these ranges draws no
 * random number.
 */
#include <algorithm>
#include <cmath>

#include "core/collections/list_functions.h"
#include "core/math/mathf.h"
#include "core/random/game_random.h"
#include "game/data/consts/chest_consts.h"
#include "game/data/consts/item_consts.h"
#include "game/data/data_loader.h"
#include "game/player/chests/player_chest_levels_manager.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/rewards/chance/chance_reward.h"
#include "game/rewards/generation/chests/i_chest_rewards_provider.h"
#include "game/save/chests/player_chest.h"

namespace velmora::GoldSystem {

namespace {

using namespace GameConsts::PlayerChestValues;

// A share either way: an amount of 50 gives a range of 45 to 55.
constexpr float CHEST_DIAMOND_RANGE_DELTA = 0.1f;

float ScaleByLevel(float baseVal, int32_t level, float exponent) {
  return std::pow(static_cast<float>(level), exponent) * baseVal;
}

// Rounds before any spread is applied, so ranges centre on a whole amount: base 10, level 2 and
// exponent 0.5 give 14.14, then 14.
float WholeAmount(float baseVal, int32_t level, float exponent) {
  return static_cast<float>(TruncateToInt(std::round(ScaleByLevel(baseVal, level, exponent))));
}

}  // namespace

PlayerRewards RewardsForPlayerChest(Player* localPlayer, AbstractPlayerChest& chest) {
  if (chest.IsChestFactionLimited() && localPlayer) {
    // The level is written into the chest itself and outlasts this call. Without a player the
    // chest keeps the level it came with.
    chest.level = localPlayer->ChestLevelsManager()->ChestLevelAndTotalXp(chest.type).first;
  }
  return NewChestRewardsProvider(chest)->GetRewards(*NewChestStatsRewardsProvider(chest), chest);
}

PlayerRewards RewardsForChanceReward(ChanceReward& chanceReward) { return chanceReward.DrawRewards(); }

Range XPRangeForPlayerChest(const PlayerChest& chest, Ref<ConsumableItemData>& xpItem) {
  xpItem = FindXpItem(chest.rarity);
  if (!xpItem) xpItem = GameConsts::Items::XP_SCROLL_ITEM_DATA();
  const int32_t count =
      RoundToInt(ScaleByLevel(BASE_XP_CHEST_RARITY(chest.rarity), chest.level, CHEST_STD_EXPONENT(chest.rarity)));
  // Both ends are clamped, so a count of 0 still gives 1 to 1, and near the cap the range narrows.
  return {std::clamp(count - 1, 1, CHEST_MAX_XP_ITEMS), std::clamp(count + 1, 1, CHEST_MAX_XP_ITEMS)};
}

Range GoldRangeForPlayerChest(const PlayerChest& chest) {
  return GetAdjustedRange(BASE_GOLD_CHEST_RARITY(chest.rarity), chest.level, CHEST_STD_EXPONENT(chest.rarity),
                          CHEST_GOLD_RANGE_DELTA);
}

Range DiamondRangeForPlayerChest(const PlayerChest& chest) {
  return GetAdjustedRange(BASE_DIAMOND_CHEST_RARITY(chest.rarity), chest.level, CHEST_STD_EXPONENT(chest.rarity),
                          CHEST_DIAMOND_RANGE_DELTA);
}

int32_t GetAdjustedAmount(float baseVal, int32_t level, float exponent, float delta) {
  // With no spread there is nothing to draw, so that reading a range leaves the game's draws where they were.
  const float spread = delta == 0 ? 0 : GameRandom::NextFloat(-delta, delta);
  return RoundToInt((1 + spread) * WholeAmount(baseVal, level, exponent));
}

Range GetAdjustedRange(float baseVal, int32_t level, float exponent, float delta) {
  // Asks for no spread to get the centre. Each end is then rounded by itself, so small amounts can
  // lose their spread: 4 with a delta of 0.1 gives 3.6 and 4.4, hence 4 to 4.
  const auto amount = static_cast<float>(GetAdjustedAmount(baseVal, level, exponent, 0));
  return {RoundToInt((1 - delta) * amount), RoundToInt((1 + delta) * amount)};
}

GenericChestItemStats RandomEvoItemStat(const std::vector<GenericChestItemStats>& allEvoItemStats,
                                        const std::vector<ObjectRarity>& raritiesToIgnore) {
  std::vector<GenericChestItemStats> candidates;
  std::vector<int32_t> weights;
  for (const GenericChestItemStats& stats : allEvoItemStats) {
    if (Contains(raritiesToIgnore, stats.rarity)) continue;
    candidates.push_back(stats);
    // Weights are whole hundredths: a chance of 0.25 weighs 25, and one of 0.005 is cut to 0.
    weights.push_back(TruncateToInt(stats.chance * 100));
  }
  // Candidates and weights share their order, so the index fits both. At least one entry must
  // survive the filter, or at() throws.
  return candidates.at(GetRandomIndexByWeights(weights));
}

Ref<ConsumableItemData> FindXpItem(ObjectRarity rarity) {
  return Find(DataLoader::GetConsumbaleItems(), [&](const Ref<ConsumableItemData>& item) {
    return item->type == PurchaseableItemTypes::XP && item->rarity == rarity;
  });
}

}  // namespace velmora::GoldSystem
