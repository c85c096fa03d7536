/*
 * Gives access to the personalised-reward state inside the local player's data, creates the parts
 * that are absent, and clears out choices past their expiry when a player becomes ready or is
 * replaced.
 */
#include "game/rewards/generation/personalized_rewards_data_provider.h"

#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

PersonalizedRewardsData& DataOf(Player& player) {
  // Bound by reference, so that an object made here is stored in the player's data and later calls
  // find the same one.
  Ref<PersonalizedRewardsData>& data = player.Data().personalizedRewardsData;
  if (!data) data = MakeRef<PersonalizedRewardsData>();
  // A save may hold either of them as null; the choices then start afresh rather than fail.
  if (!data->queues) data->queues = MakeRef<SelectionStrategyOutputQueuesData>();
  if (!data->cache) data->cache = MakeRef<SelectionStrategyOutputCacheData>();
  return *data;
}

}  // namespace

void PersonalizedRewardsDataProvider::Initialize() {
  localPlayerProvider->RunWhenLocalPlayerReady([this](Player& player) { DropExpiredChoices(player); });
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &PersonalizedRewardsDataProvider::DropExpiredChoices);
}

SelectionStrategyOutputCacheData& PersonalizedRewardsDataProvider::Cache() const {
  return *DataOf(*localPlayerProvider->LocalPlayer()).cache;
}

SelectionStrategyOutputQueuesData& PersonalizedRewardsDataProvider::Queues() const {
  return *DataOf(*localPlayerProvider->LocalPlayer()).queues;
}

void PersonalizedRewardsDataProvider::DropExpiredChoices(Player& player) {
  const int64_t now = ToTimestamp(timeProvider->Now());
  // An item whose expiry equals the current timestamp stays: with now at 1000, 999 goes and 1000
  // is kept.
  std::erase_if(DataOf(player).cache->items, [&](const auto& item) { return item.expiryMs < now; });
}

}  // namespace velmora
