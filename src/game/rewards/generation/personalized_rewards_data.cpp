/*
 * Maps the saved state of personalised rewards to named archive fields, the queues of recent picks
 * beside the choices by group; a changed name string would no longer match data written under the
 * old one.
 */
#include "game/rewards/generation/personalized_rewards_data.h"

#include "core/json/archive.h"

namespace velmora {

void SelectionStrategyOutputQueuesData::Fields(Archive& a) {
  a("heroesIdsPerRarity", heroesIdsPerRarity);
  a("factions", factions);
  a("itemsIds", itemsIds);
  a("tomeClasses", tomeClasses);
  a("artifactTypesQueue", artifactTypesQueue);
}

void SelectionStrategyOutputCacheItem::Fields(Archive& a) {
  a("groupId", groupId);
  a("outputId", outputId);
  a("key", key);
  a("expiryMs", expiryMs);
}

void SelectionStrategyOutputCacheData::Fields(Archive& a) { a("items", items); }

void PersonalizedRewardsData::Fields(Archive& a) {
  a("queues", queues);
  a("cache", cache);
}

}  // namespace velmora
