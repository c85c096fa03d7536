/*
 * Counts purchases per offer id in the local player's save data. Each call asks for the local
 * player anew, and without one the answers are 0 or false. Reading never adds a record; the first
 * increment for an id does.
 */
#include "game/save/purchased_offers.h"

#include <algorithm>

#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

int32_t PurchasedOffers::GetCountPurchased(const std::string& uniqueId) {
  const Ref<PurchasedOfferAndCount> purchases = Find(uniqueId);
  return purchases ? purchases->count : 0;
}

int32_t PurchasedOffers::IncrementPurchaseCount(const std::string& uniqueId) {
  const Ref<Player> player = playerProvider->LocalPlayer();
  // An empty id is turned away here, so no record is ever added under it.
  if (uniqueId.empty() || !player) return 0;
  Ref<PurchasedOfferAndCount> purchases = Find(uniqueId);
  if (!purchases) {
    purchases = MakeRef<PurchasedOfferAndCount>(PurchasedOfferAndCount{.id = uniqueId});
    player->Data().purchasedOffersAndCount.push_back(purchases);
  }
  // The list and this variable share one record, so the increment reaches the save data even for a
  // record just added.
  return ++purchases->count;
}

// Looks at whether records exist, not at their counts.
bool PurchasedOffers::DidPurchaseAnyOffer() {
  const Ref<Player> player = playerProvider->LocalPlayer();
  return player && !player->Data().purchasedOffersAndCount.empty();
}

// Of two records with one id, the later counts.
Ref<PurchasedOfferAndCount> PurchasedOffers::Find(const std::string& uniqueId) const {
  const Ref<Player> player = playerProvider->LocalPlayer();
  if (!player) return nullptr;
  const auto& all = player->Data().purchasedOffersAndCount;
  const auto found = std::find_if(all.rbegin(), all.rend(), [&](const auto& each) { return each->id == uniqueId; });
  return found == all.rend() ? nullptr : *found;
}

}  // namespace velmora
