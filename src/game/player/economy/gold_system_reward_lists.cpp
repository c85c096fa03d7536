/*
 * Reshapes lists of rewards: it merges similar ones, turns experience into XP items, drops the
 * explore-only ones and adds a party's gold bonus to a tile's treasure. Each step takes its input
 * and returns a list, and none depends on another having run. The XP conversion relies on the item
 * catalogue and leaves the list as it is when there is nothing to convert or nothing to convert
 * into.
 */
#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "game/battle/effects/stat_modifier.h"
#include "game/data/data_loader.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward_lists.h"

namespace velmora::GoldSystem {

namespace {

// A hero's amount is its rank and level, which do not add up.
bool IsCountable(const PlayerReward& reward) {
  return reward.rewardType != RewardType::hero && reward.rewardType != RewardType::npc;
}

// Pairs each XP item with the experience it is worth, in catalogue order, for the allocation by
// sum.
std::vector<std::pair<Ref<ConsumableItemData>, int32_t>> XpItemsToValue() {
  std::vector<std::pair<Ref<ConsumableItemData>, int32_t>> items;
  for (const Ref<ConsumableItemData>& item : DataLoader::GetConsumbaleItems()) {
    if (item->type == PurchaseableItemTypes::XP) items.emplace_back(item, item->value);
  }
  return items;
}

// Called once per allocated item, so three of the same item end as one entry with an amount of 3.
// Id and type must both match before an entry is raised.
void AddOne(PlayerRewards& rewards, const ConsumableItemData& item) {
  const auto isOfItem = [&](const Ref<PlayerReward>& reward) {
    return reward->IsItem() && reward->itemId == item.itemID && reward->ItemType() == item.type;
  };
  if (const Ref<PlayerReward> existing = Find(rewards, isOfItem)) {
    ++existing->amount;
  } else {
    rewards.push_back(MakeRef<PlayerReward>(RewardType::item, 1, item.itemID, item.type));
  }
}

}  // namespace

PlayerRewards GetMergedRewards(const PlayerRewards& allRewards) {
  PlayerRewards merged;
  for (const Ref<PlayerReward>& reward : allRewards) {
    if (reward->amount <= 0) continue;
    const auto similar = Find(merged, [&](const Ref<PlayerReward>& kept) { return kept->IsSmiliarReward(*reward); });
    // Heroes and npcs fail this test even when a similar reward is already kept, so each stays an
    // entry of its own. Gold of 100 and 50 becomes 150, while two similar heroes remain two
    // entries.
    if (similar && IsCountable(*reward)) {
      similar->amount += reward->amount;
    } else {
      merged.push_back(reward);
    }
  }
  return merged;
}

PlayerRewards TransformXpItems(const PlayerRewards& rewards, int32_t sameItemLimit) {
  const auto xpItems = XpItemsToValue();
  // This must come before the fallback at the end, which takes the first XP item without looking.
  if (xpItems.empty()) {
    VortisanLogger::LogWarning("No XP Items found");
    return rewards;
  }
  // The sum is clamped to the range of an int32_t, so a huge total does not wrap round.
  const int32_t total = SaturateToInt(PlayerRewardExtensionMethods::SumReward(rewards, RewardType::xp));
  if (total == 0) return rewards;

  // The experience is taken out because the items replace it; left in, it would be paid twice.
  PlayerRewards result =
      Where(rewards, [](const Ref<PlayerReward>& reward) { return reward->rewardType != RewardType::xp; });
  for (const Ref<ConsumableItemData>& item : AllocateItemsBySum(xpItems, total, sameItemLimit)) AddOne(result, *item);
  // Too little experience for any item must not leave the player with nothing.
  if (result.empty()) AddOne(result, *xpItems.front().first);
  return result;
}

// The list arrives by value, so erasing from it leaves the caller's list whole.
PlayerRewards RemoveExploreOnlyRewards(PlayerRewards allRewards) {
  std::erase_if(allRewards, [](const Ref<PlayerReward>& reward) { return reward->IsExploreOnly(); });
  return allRewards;
}

PlayerRewards GetModifiedRewards(const std::vector<Ref<Character>>& party,
                                 const OverworldDynamicTileData& dynamicTileData) {
  // A copy, so the reward stored on the tile is not handed out itself.
  const Ref<PlayerReward> treasure = dynamicTileData.reward->GetCopy();
  const auto modifier = Player::GetBaseActiveOverworldEffect(party, StatModifierTypes::OverworldGoldCollect);
  if (!modifier || treasure->rewardType != RewardType::gold) return {treasure};

  const int32_t boosted = RoundToInt(modifier->GetModifiedValue(static_cast<float>(treasure->amount), false));
  // Only the gain goes into the bonus, so the two add up to the modified amount: a treasure of 100
  // raised to 120 gives 100 and a bonus of 20.
  const auto bonus = MakeRef<PlayerReward>(RewardType::gold, boosted - treasure->amount);
  bonus->isBonus = true;
  return {treasure, bonus};
}

}  // namespace velmora::GoldSystem
