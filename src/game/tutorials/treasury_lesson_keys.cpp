/*
 * Tops up the player's chest keys to what the lesson's chest costs to open, asking the chest
 * itself for the price.
 */
#include "game/tutorials/treasury_lesson_keys.h"

#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/save/chests/player_chest.h"
#include "game/shop/unlockable_chest.h"

namespace velmora::TreasuryLessonKeys {

namespace {

// The keys that open the lesson's chest at once.
int32_t Needed() {
  // A temporary chest that is never given to the player; it must match the lesson's chest, or the
  // count would be off.
  UnlockableChest chest(MakeRef<PlayerChest>(ObjectRarity::Rare, 1, ChestFaction::All, false));
  return chest.GetKeysToUnlock();
}

}  // namespace

void Ensure(Player& player) {
  const int32_t held =
      player.ItemAmount(PurchaseableItemTypes::InstantItem, ConsumableItemSystem::INSTANT_ITEM_CHEST_ID);
  const int32_t needed = Needed();
  if (held >= needed) return;
  // Adds the difference only: holding 2 of 5 needed adds 3.
  player.AddItemToInventory(PurchaseableItemTypes::InstantItem, ConsumableItemSystem::INSTANT_ITEM_CHEST_ID,
                            needed - held, true);
}

}  // namespace velmora::TreasuryLessonKeys
