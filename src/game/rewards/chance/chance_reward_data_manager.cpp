/*
 * Holds the box data by type and creates boxes from it on request. Lookups go through the type
 * first and then the exact level, and a type without data yields an empty result, not an error.
 */
#include "game/rewards/chance/chance_reward_data_manager.h"

#include "core/collections/list_functions.h"
#include "core/text/format.h"
#include "game/data/content/content_store.h"
#include "game/player/items/item_ids.h"

namespace velmora {

ChanceRewardDataManager::ChanceRewardDataManager(const std::vector<ChanceRewardDataObject>& chanceRewardDataObjects) {
  for (const auto& [type, baseData] : chanceRewardDataObjects) {
    // emplace leaves an existing entry alone, so a repeated type would lose its second set of
    // boxes unnoticed; construction fails instead.
    if (!baseDataByType.emplace(type, baseData).second)
      throw ContentError(Format("data/chance_rewards: the type {0} is repeated", ToString(type)));
  }
}

Ref<ChanceRewardBaseData> ChanceRewardDataManager::GetChanceRewardBaseData(const PlayerReward& reward) const {
  if (!reward.IsChanceReward()) return {};
  return BaseDataOf(ConsumableItemSystem::ItemIdToChanceRewardType(reward.itemId), reward.var1);
}

Ref<ChanceReward> ChanceRewardDataManager::GetForType(ChanceRewardType type, int32_t rewardLevel) const {
  const Ref<ChanceRewardBaseData> baseData = BaseDataOf(type, rewardLevel);
  // No box is created without data, which lets ConvertToChanceReward detect the gap.
  return baseData ? chanceRewardFactory.Create(baseData, type) : nullptr;
}

std::vector<Ref<ChanceReward>> ChanceRewardDataManager::GetAllForType(ChanceRewardType type) const {
  return Select(BaseDataOf(type), [&](const auto& baseData) { return chanceRewardFactory.Create(baseData, type); });
}

std::vector<Ref<ChanceRewardBaseData>> ChanceRewardDataManager::BaseDataOf(ChanceRewardType type) const {
  const auto found = baseDataByType.find(type);
  return found == baseDataByType.end() ? std::vector<Ref<ChanceRewardBaseData>>() : found->second;
}

Ref<ChanceRewardBaseData> ChanceRewardDataManager::BaseDataOf(ChanceRewardType type, int32_t level) const {
  // The level must match exactly: with boxes for levels 1 and 3, asking for 2 does not fall back
  // to either.
  return Find(BaseDataOf(type), [&](const auto& baseData) { return baseData->var1Match == level; });
}

}  // namespace velmora
