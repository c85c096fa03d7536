/*
 * Sums, corrects and thins out reward lists, and turns an authored reward into a player's own. The
 * corrections differ in what they touch: the hero minimums put new objects into the list's slots,
 * the tome change writes into the reward objects themselves, and the XP filter erases entries.
 * Apart from FirstAmount, the list functions dereference each entry, so a list must hold no empty
 * Ref.
 */
#include "game/rewards/records/player_reward_lists.h"

#include <algorithm>

#include "game/heroes/character.h"
#include "game/player/chests/player_chest_levels_manager.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/rewards/records/hero_amount.h"
#include "game/rewards/records/unadjusted_player_reward.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace PlayerRewardExtensionMethods {

int64_t SumReward(const PlayerRewards& rewards, RewardType type) {
  // The sum is 64 bits wide because two amounts of 2,000,000,000 already exceed an int32_t.
  int64_t sum = 0;
  for (const Ref<PlayerReward>& reward : rewards) {
    if (reward->rewardType == type) sum += reward->amount;
  }
  return sum;
}

int32_t FirstAmount(const PlayerRewards& rewards) {
  return rewards.empty() || !rewards.front() ? 0 : rewards.front()->amount;
}

void AdjustHeroRewardsToMinimums(PlayerRewards& rewards) {
  using namespace HeroAmountExtensionMethods;
  for (Ref<PlayerReward>& reward : rewards) {
    if (reward->rewardType != RewardType::hero) continue;
    const Ref<Character> least = Character::CreateWithBaseInitials(reward->itemId);
    // Rank and level are unpacked and tested apart: 5003 is rank 3 at level 5, and comparing
    // packed numbers would let a high level hide a low rank.
    if (AmountToCharacterRank(reward->amount) < least->Rank() ||
        AmountToCharacterLevel(reward->amount) < least->Level()) {
      reward = PlayerReward::PlayerRewardHero(reward->itemId, least->Level(), least->Rank());
    }
  }
}

void AdjustTomeTypeToClass(const PlayerRewards& rewards, TomeClass tomeClass) {
  using namespace ConsumableItemSystem;
  for (const Ref<PlayerReward>& reward : rewards) {
    if (!reward->IsItem() || !IsTomeItem(reward->itemId)) continue;
    // The first half of the pair is the tome's type, which is kept while the class is swapped.
    // Whoever shares this reward sees the new id.
    reward->itemId = TomeClassAndTypeToItemId(ItemIdToTomeClassAndType(reward->itemId).first, tomeClass);
  }
}

PlayerRewards& FilterSmallerXpItems(PlayerRewards& rewards) {
  int32_t greatestId = 0;
  for (const Ref<PlayerReward>& reward : rewards) {
    if (reward->IsXpItem()) greatestId = std::max(greatestId, reward->itemId);
  }
  // Entries that share the greatest id all stay, and without XP items nothing is erased.
  std::erase_if(rewards,
                [&](const Ref<PlayerReward>& reward) { return reward->IsXpItem() && reward->itemId < greatestId; });
  return rewards;
}

}  // namespace PlayerRewardExtensionMethods

namespace PlayerRewardMapperExtensions {

Ref<PlayerReward> AdjustToPlayer(const Ref<UnAdjustedPlayerReward>& reward) {
  if (!reward) return {};
  const auto adjusted = MakeRef<PlayerReward>(reward->rewardType, reward->amount, reward->itemId, reward->var1);
  if (!adjusted->IsChest()) return adjusted;
  // The faction comes from the authored var1, so 20005 gives faction 2, while the level is looked
  // up for that faction. Only chests need a local player here.
  const ChestFaction faction = PlayerChestProvider::SplitChestRewardVar1Data(*adjusted).faction;
  const int32_t level = FindLocalPlayer()->ChestLevelsManager()->ChestLevelAndTotalXp(faction).first;
  return PlayerChestProvider::GetAdjustedChestReward(adjusted, level);
}

}  // namespace PlayerRewardMapperExtensions

}  // namespace velmora
