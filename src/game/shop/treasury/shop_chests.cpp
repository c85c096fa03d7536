/*
 * Turns a bought shop item into a chest and opens it for the player. Buy records the purchase,
 * asks ChestFor for the chest and returns it with its drawn rewards.
 */
#include "game/shop/treasury/shop_chests.h"

#include "game/data/consts/chest_consts.h"
#include "game/player/chests/player_chest_levels_manager.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/save/chests/player_chest.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/save/shops/player_fort_item_data.h"

namespace velmora::ShopChests {

Ref<PlayerChest> ChestFor(Player& player, const PlayerFortItemData& item) {
  const PlayerTreasuryData* treasury = player.Data().treasuryData.Get();
  // Without treasury data the faction is All, and the level is then looked up for All too.
  const ChestFaction faction = treasury ? treasury->ActiveFaction() : ChestFaction::All;
  const int32_t level = player.ChestLevelsManager()->ChestLevelAndTotalXp(faction).first;
  if (item.PurchasedConsumableItem() &&
      item.PurchasedConsumableItem()->itemID == GameConsts::Chests::MYSTERY_CHEST_ITEM_ID) {
    return PlayerChestProvider::ConvertToChest(*PlayerChestProvider::GenerateRewardFromMysteryChest(faction, level));
  }
  return MakeRef<PlayerChest>(item.ConsumableItem().rarity, level, faction, false);
}

Opened Buy(Player& player, PlayerFortItemData& item) {
  // Whether the item is free is read before OnItemPurchased, so the answer describes this purchase
  // and not the item's state after it.
  Opened opened{.isFreeChest = item.IsFree()};
  item.OnItemPurchased();
  opened.chest = ChestFor(player, item);
  // When there is no chest, the rewards stay empty and the caller gets only the free flag.
  if (opened.chest) opened.rewards = player.OpenChest(*opened.chest, ANALYTICS_ORIGIN, ANALYTICS_CHEST_TYPE, false);
  return opened;
}

}  // namespace velmora::ShopChests
