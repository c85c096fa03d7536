/*
 * Describes a reward box, lists what it may contain and draws its contents. The bundles in the
 * base data drive all of this: their draw amounts give the number of rewards, and the reward
 * container turns them into a preview or an actual draw. A box and a player reward convert into
 * each other through the box type and level.
 */
#include "game/rewards/chance/chance_reward.h"

#include <array>
#include <tuple>

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/data_loader.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/item_ids.h"
#include "game/rewards/chance/chance_reward_data_manager.h"
#include "game/rewards/records/reward_with_range.h"

namespace velmora {

namespace {

using namespace ConsumableItemSystem;

// An earlier place means a greater key: with seven entries, index 0 gives 7 and index 6 gives 1,
// while an item not listed gets LAST.
constexpr std::array BREW_SORT_ORDER = {
    ITEM_ID_PREMIUM_SUMMON_CURRENCY,      ITEM_ID_VALOR_SUMMON_CURRENCY,
    ITEM_ID_UNCOMMON_SUMMON_CURRENCY,     ITEM_ID_SEASONAL_UNDERWATER_SUMMON_CURRENCY,
    ITEM_ID_SEASONAL_SKY_SUMMON_CURRENCY, ITEM_ID_ARENA_SUMMON_CURRENCY,
    ITEM_ID_COMMON_SUMMON_CURRENCY};
// Lies below every brew key, so a reward that a field does not apply to sorts behind those it
// does.
constexpr int32_t LAST = -1;

// Greater keys are listed first.
auto DisplayKey(const Ref<RewardWithRange>& range) {
  using Item = PurchaseableItemTypes;
  const PlayerReward& reward = *range->reward;
  const int32_t id = reward.itemId;
  const auto is = [&](RewardType type) { return reward.rewardType == type; };
  const auto isItem = [&](Item type) { return reward.IsItem() && reward.ItemType() == type; };
  // The item data is fetched only for the matching type, and missing data ranks as LAST.
  const auto rarityIf = [&](Item type) {
    const Ref<ConsumableItemData> item = isItem(type) ? reward.ItemData() : nullptr;
    return item ? static_cast<int32_t>(item->rarity) : LAST;
  };
  // The id is compared only for items, since in other rewards the same number may mean something
  // else, as with the character id of an evoItem.
  const int32_t brewIndex = reward.IsItem() ? IndexOf(BREW_SORT_ORDER, id) : -1;
  // Tuples compare field by field, so a later field matters only when all earlier ones are equal.
  // Moving a field changes the order of the preview: energy precedes gold because its field comes
  // first.
  return std::tuple(
      reward.IsSummonCurrency(), brewIndex < 0 ? LAST : Count(BREW_SORT_ORDER) - brewIndex, is(RewardType::diamond),
      isItem(Item::HeroSoul) ? RankForHeroSoulItemId(id) : LAST, reward.IsOrbSack(),
      is(RewardType::evoItem) ? static_cast<int32_t>(DataLoader::GetCharactersBaseDataByID(id)->charValue) : LAST,
      rarityIf(Item::Anvil), rarityIf(Item::Artifact), isItem(Item::HeroSkin),
      isItem(Item::Tome) ? static_cast<int32_t>(ItemIdToTomeClassAndType(id).first) : LAST,
      reward.IsItem() && id == ITEM_ID_HAMMER, reward.IsItem() && id == INSTANT_ITEM_CHEST_ID, is(RewardType::energy),
      is(RewardType::gold), is(RewardType::xp) || reward.IsXpItem());
}

Ref<ChanceReward> Refuse(std::string_view error) {
  VortisanLogger::LogError(error);
  return {};
}

}  // namespace

std::string ChanceReward::Description() const {
  return Format(chanceRewardBaseData->descriptionTemplate, NumberOfRewards());
}

int32_t ChanceReward::NumberOfRewards() const {
  // Counts draws, so bundles drawing 2 and 3 give 5, though DrawRewards may return fewer entries
  // after merging.
  return Sum(chanceRewardBaseData->rewardBundles, &RewardBundleWithDrawAmount::amountToDraw);
}

Ref<PlayerReward> ChanceReward::AsPlayerReward() const {
  return PlayerReward::PlayerChanceBoxReward(chanceRewardType, chanceRewardBaseData->var1Match);
}

const std::vector<Ref<RewardWithRange>>& ChanceReward::PossibleRewards() const {
  // Sorted on the first call and kept for the life of the box, so the returned reference stays
  // valid as long as the box does.
  if (!possibleRewards) {
    possibleRewards = OrderByDescending(
        rewardDataContainer->GetPossibleRangedRewards(chanceRewardBaseData->rewardBundles), DisplayKey);
  }
  return *possibleRewards;
}

PlayerRewards ChanceReward::DrawRewards() {
  PlayerRewards drawn;
  for (const auto& [label, draws] : chanceRewardBaseData->rewardBundles)
    AddRange(drawn, rewardDataContainer->GenerateRewards(draws, label));
  return GoldSystem::GetMergedRewards(drawn);
}

Ref<ChanceReward> ConvertToChanceReward(const PlayerReward& playerReward) {
  // The type is checked first because itemId and var1 are read as box type and level only for a
  // chance reward.
  if (!playerReward.IsChanceReward()) return Refuse("Tried to get a chance reward from a non-chance reward");
  const auto* manager = ProjectServicesLocator::TryLocate<IChanceRewardDataManager>();
  if (!manager) return Refuse("Chance reward data manager is null");
  const Ref<ChanceReward> box = manager->GetForType(ItemIdToChanceRewardType(playerReward.itemId), playerReward.var1);
  return box ? box : Refuse("Chance reward base data is null");
}

}  // namespace velmora
