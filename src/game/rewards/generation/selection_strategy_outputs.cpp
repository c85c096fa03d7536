/*
 * Keeps two memories of past picks in the local player's data. The cache maps a group and key to
 * an id, so that a group's rewards repeat one choice; the queues hold recent picks by kind, so
 * that new choices can differ from them. Both reach the data through the provider on each call and
 * hold no copy, so they follow a change of local player.
 */
#include "game/rewards/generation/selection_strategy_outputs.h"

#include "core/collections/list_functions.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/player/configuration/game_configuration.h"
#include "game/rewards/generation/personalized_rewards_data_provider.h"

namespace velmora {

namespace {

// With a limit of 3, adding 2 to [4, 7, 9] drops 4 and leaves [7, 9, 2]. One entry at most goes
// per call, and a limit of 0 still keeps the newest. Duplicates are not looked for here; the
// Contains methods let a strategy test before it picks.
template <class T>
void AddToTypedQueue(T outputId, int32_t sizeLimit, std::vector<T>& queue) {
  if (!queue.empty() && Count(queue) >= sizeLimit) queue.erase(queue.begin());
  queue.push_back(outputId);
}

}  // namespace

std::optional<int32_t> SelectionStrategyOutputCache::TryGet(const std::string& groupId, CacheKey key) const {
  // Expiry is not checked here: a choice past its time still answers until the provider drops it.
  for (const SelectionStrategyOutputCacheItem& item : provider->Cache().items) {
    if (item.groupId == groupId && item.key == key) return item.outputId;
  }
  return std::nullopt;
}

void SelectionStrategyOutputCache::Put(const std::string& groupId, CacheKey key, int32_t outputId,
                                       TimeSpan timeToLive) {
  // Appends without replacing: after Put of 12 and then 30 for one group and key, TryGet returns
  // 12 while that entry exists. The braces follow the field order of the struct.
  provider->Cache().items.push_back({groupId, outputId, key, ToRoundedTimestamp(timeProvider->Now() + timeToLive)});
}

void SelectionStrategyOutputQueues::AddHero(ObjectRarity rarity, int32_t characterId) {
  // Heroes have a queue per rarity, so the limit applies to each rarity by itself.
  AddToTypedQueue(characterId, config->personalizedRewards.heroesQueueSizeLimit,
                  provider->Queues().heroesIdsPerRarity[rarity]);
}

void SelectionStrategyOutputQueues::AddItem(int32_t itemId) {
  AddToTypedQueue(itemId, config->personalizedRewards.itemsQueueSizeLimit, provider->Queues().itemsIds);
}

void SelectionStrategyOutputQueues::AddChestFaction(ChestFaction faction) {
  AddToTypedQueue(faction, config->personalizedRewards.chestFactionsQueueSizeLimit, provider->Queues().factions);
}

void SelectionStrategyOutputQueues::AddTomeClass(TomeClass tomeClass) {
  AddToTypedQueue(tomeClass, config->personalizedRewards.tomeClassesQueueLength, provider->Queues().tomeClasses);
}

void SelectionStrategyOutputQueues::AddArtifactType(ArtifactTypes type) {
  AddToTypedQueue(type, config->personalizedRewards.artifactTypesLimit, provider->Queues().artifactTypesQueue);
}

bool SelectionStrategyOutputQueues::ContainsHero(ObjectRarity rarity, int32_t characterId) const {
  return Contains(provider->Queues().heroesIdsPerRarity[rarity], characterId);
}

bool SelectionStrategyOutputQueues::ContainsItem(int32_t itemId) const {
  return Contains(provider->Queues().itemsIds, itemId);
}

bool SelectionStrategyOutputQueues::ContainsChestFaction(ChestFaction faction) const {
  return Contains(provider->Queues().factions, faction);
}

bool SelectionStrategyOutputQueues::ContainsTomeClass(TomeClass tomeClass) const {
  return Contains(provider->Queues().tomeClasses, tomeClass);
}

bool SelectionStrategyOutputQueues::ContainsArtifactType(ArtifactTypes type) const {
  return Contains(provider->Queues().artifactTypesQueue, type);
}

}  // namespace velmora
