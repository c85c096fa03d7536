/*
 * Trades tomes within one class in a single call. Every check runs before the first change, so a
 * refusal leaves gold and inventory as they were.
 */
#include "game/heroes/training/tome_exchange.h"

#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"

namespace velmora::TomeExchange {

bool Exchange(Player& player, TomeClass tomeClass, TomeType source, int32_t given, TomeType target, int32_t exchanges,
              int64_t cost) {
  const int32_t sourceId = ConsumableItemSystem::TomeClassAndTypeToItemId(source, tomeClass);
  // Having exactly `cost` gold or exactly `given` tomes is enough.
  if (exchanges <= 0 || player.Gold() < cost || player.ItemAmount(PurchaseableItemTypes::Tome, sourceId) < given) {
    return false;
  }
  // With given 6 and exchanges 2, six source tomes go and two target tomes come.
  player.SubtractItemFromInventory(PurchaseableItemTypes::Tome, sourceId, given);
  player.AddItemToInventory(PurchaseableItemTypes::Tome,
                            ConsumableItemSystem::TomeClassAndTypeToItemId(target, tomeClass), exchanges);
  player.SpendGold(static_cast<int32_t>(cost), GOLD_SPENT_ON);
  return true;
}

}  // namespace velmora::TomeExchange
