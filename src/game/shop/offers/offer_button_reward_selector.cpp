/*
 * Turns each reward into one integer and keeps the reward with the largest. SelectReward walks the
 * list through ReturnBetterReward, which ranks both sides with PriorityForReward; that picks a
 * base number by reward type and leaves plain items to ItemPriority. Where rarity, rank or class
 * matters, it is added to the base, so a single comparison settles both kind and quality. Nothing
 * is stored between calls.
 */
#include "game/shop/offers/offer_button_reward_selector.h"

#include <array>

#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/items/item_ids.h"
#include "game/player/items/item_kinds.h"

namespace velmora::OfferButtonRewardSelector {

namespace {

// The bases leave gaps for the index added to them. Orbs of rarity index 3 rank 83, still below a
// hero at 90; an index of 10 would tie with that hero.
constexpr int32_t HERO_PRIORITY = 90;
constexpr int32_t ORBS_PRIORITY = 80;
constexpr int32_t PREMIUM_SUMMON_CURRENCY_PRIORITY = 75;
constexpr int32_t OTHER_SUMMON_CURRENCY_PRIORITY = 74;
// The common, uncommon and arena brews rank 71, 72 and 73: their id less this.
constexpr int32_t BASIC_SUMMON_CURRENCY_OFFSET = 856;
constexpr int32_t HERO_SOUL_PRIORITY = 60;
constexpr int32_t ARTIFACT_PRIORITY = 50;
constexpr int32_t TOME_PRIORITY = 40;
constexpr int32_t CHEST_PRIORITY = 30;
constexpr int32_t HAMMER_PRIORITY = 22;
constexpr int32_t INSTANT_CHEST_PRIORITY = 21;
constexpr int32_t FIRST_ENERGY_ITEM_ID = 800;
// Indexed by item id less 800: id 800 gives 13, 804 gives 12 and 807 gives 14. The values stay
// above diamonds at 2 and below the instant chest at 21.
constexpr std::array<int32_t, 8> ENERGY_PRIORITIES = {13, 10, 11, 10, 12, 10, 10, 14};
constexpr int32_t OTHER_ENERGY_PRIORITY = 10;
constexpr int32_t DIAMOND_PRIORITY = 2;
constexpr int32_t GOLD_PRIORITY = 1;

// A hero without base data counts as index 0, so the reward still ranks at the foot of its band.
int32_t HeroRarityIndex(int32_t baseId) {
  const Ref<CharacterBaseData> kind = DataLoader::GetCharactersBaseDataByID(baseId);
  return kind ? RarityIndex(kind->charValue) : 0;
}

int32_t ItemPriority(const PlayerReward& reward) {
  const PurchaseableItemTypes type = reward.ItemType();
  if (type == PurchaseableItemTypes::InstantItem && reward.itemId == ConsumableItemSystem::INSTANT_ITEM_CHEST_ID)
    return INSTANT_CHEST_PRIORITY;
  if (type == PurchaseableItemTypes::Collectible && reward.itemId == ConsumableItemSystem::ITEM_ID_HAMMER)
    return HAMMER_PRIORITY;
  if (type == PurchaseableItemTypes::Tome)
    return TOME_PRIORITY + static_cast<int32_t>(ConsumableItemSystem::ItemIdToTomeClassAndType(reward.itemId).first);
  if (type == PurchaseableItemTypes::Artifact) {
    const Ref<ArtifactData> artifact = reward.GetArtifactData();
    return ARTIFACT_PRIORITY + (artifact ? RarityIndex(artifact->rarity) : 0);
  }
  if (type == PurchaseableItemTypes::HeroSoul)
    return HERO_SOUL_PRIORITY + ConsumableItemSystem::RankForHeroSoulItemId(reward.itemId);
  // Tested by id alone, after the checks by item type. An item that matches nothing gets 0 and so
  // loses even to gold.
  if (ConsumableItemSystem::IsSummonCurrency(reward.itemId)) {
    switch (reward.itemId) {
      case ConsumableItemSystem::ITEM_ID_COMMON_SUMMON_CURRENCY:
      case ConsumableItemSystem::ITEM_ID_UNCOMMON_SUMMON_CURRENCY:
      case ConsumableItemSystem::ITEM_ID_ARENA_SUMMON_CURRENCY:
        // The rank is computed from the id, so renumbering one of these three items moves its rank
        // too.
        return reward.itemId - BASIC_SUMMON_CURRENCY_OFFSET;
      case ConsumableItemSystem::ITEM_ID_PREMIUM_SUMMON_CURRENCY:
        return PREMIUM_SUMMON_CURRENCY_PRIORITY;
      default:
        return OTHER_SUMMON_CURRENCY_PRIORITY;
    }
  }
  return 0;
}

}  // namespace

int32_t PriorityForReward(const PlayerReward& reward) {
  switch (reward.rewardType) {
    case RewardType::hero:
      return HERO_PRIORITY + HeroRarityIndex(reward.itemId);
    case RewardType::evoItem:
      return ORBS_PRIORITY + HeroRarityIndex(reward.itemId);
    case RewardType::item:
      return ItemPriority(reward);
    case RewardType::chest:
      return CHEST_PRIORITY + RarityIndex(reward.ChestRarity());
    case RewardType::energy: {
      const int32_t index = reward.itemId - FIRST_ENERGY_ITEM_ID;
      // Ids outside 800 to 807 take the fallback; without the range check at() would throw for
      // them.
      return index >= 0 && index < static_cast<int32_t>(ENERGY_PRIORITIES.size())
                 ? ENERGY_PRIORITIES.at(static_cast<size_t>(index))
                 : OTHER_ENERGY_PRIORITY;
    }
    case RewardType::diamond:
      return DIAMOND_PRIORITY;
    case RewardType::gold:
      return GOLD_PRIORITY;
    default:
      return 0;
  }
}

Ref<PlayerReward> ReturnBetterReward(const Ref<PlayerReward>& current, const Ref<PlayerReward>& candidate) {
  if (!current) return candidate;
  if (!candidate) return current;
  // The strict comparison keeps the earlier reward on a tie; with >= the last of equals would win.
  return PriorityForReward(*candidate) > PriorityForReward(*current) ? candidate : current;
}

Ref<PlayerReward> SelectReward(const PlayerRewards& rewards) {
  Ref<PlayerReward> best;
  for (const Ref<PlayerReward>& reward : rewards) best = ReturnBetterReward(best, reward);
  return best;
}

}  // namespace velmora::OfferButtonRewardSelector
