/*
 * Works out amounts for the choice held in chosen, where 0 means that nothing is chosen; without a
 * local player both give 0.
 */
#include "screens/ui/stats/stat_value_providers.h"

#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/save/collection/player_consumable_item.h"

namespace velmora {

int32_t EvoItemTextValueProvider::Amount() const {
  const auto player = localPlayerProvider->LocalPlayer();
  // Ids start at 1, so the initial 0 never reaches the player's balance.
  return player && chosen >= 1 ? player->GetEvoItemBalance(chosen) : 0;
}

int32_t HeroSoulsTextValueProvider::Amount() const {
  const auto player = localPlayerProvider->LocalPlayer();
  if (!player) return 0;
  const auto souls = [&](int32_t soulRank) {
    const auto item = player->GetInventoryReference(ConsumableItemSystem::HeroSoulItemIdForRank(soulRank),
                                                    PurchaseableItemTypes::HeroSoul);
    return item ? item->itemAmount : 0;
  };
  // A rank from 1 to 6 counts alone; 0, or any value outside that range, gives the sum of all six
  // ranks.
  if (chosen >= 1 && chosen <= MAX_SOUL_RANK) return souls(chosen);
  int32_t total = 0;
  for (int32_t soulRank = 1; soulRank <= MAX_SOUL_RANK; ++soulRank) total += souls(soulRank);
  return total;
}

}  // namespace velmora
