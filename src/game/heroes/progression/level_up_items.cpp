/*
 * Spends XP items on one hero in two passes, first the ones given as owned and then the ones to
 * buy, and reports the summed amounts once at the end.
 */
#include "game/heroes/progression/level_up_items.h"

#include "game/data/data_loader.h"
#include "game/heroes/character.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/save/collection/player_consumable_item.h"

namespace velmora::LevelUpItems {

void UseAndBuy(Player& player, Character& hero, const ConsumableItemSystem::Items& useItems,
               const ConsumableItemSystem::Items& buyItems, const HeroPointsCostConfig& config) {
  int32_t used = 0;
  int32_t bought = 0;
  for (const Ref<PlayerConsumableItem>& item : useItems) {
    ConsumableItemSystem::UseItemMultipleTimes(player, hero, item->type, item->itemID, item->itemAmount, config);
    used += item->itemAmount;
  }
  for (const Ref<PlayerConsumableItem>& item : buyItems) {
    for (const Ref<ConsumableItemData>& data : DataLoader::GetConsumbaleItems()) {
      // An item that no catalogue entry matches in both type and ID is neither bought, used nor
      // counted.
      if (data->type != item->type || data->itemID != item->itemID) continue;
      // Bought before it is used; the break below keeps a second matching entry from charging for
      // the same item again.
      ConsumableItemSystem::PurchaseAndAddToInventory(player, *data, item->itemAmount, true);
      ConsumableItemSystem::UseItemMultipleTimes(player, hero, item->type, item->itemID, item->itemAmount, config);
      used += item->itemAmount;
      bought += item->itemAmount;
      break;
    }
  }
  if (bought > 0) player.SideQuestManager().PlayerCollectedItems(bought);
  // Bought items count as used too: 2 from the bag and 3 bought report 3 collected and 5 used.
  player.SideQuestManager().PlayerUsedItem(used);
  player.NotifyInventoryChanged();
  player.NotifyPartyUpdated();
}

}  // namespace velmora::LevelUpItems
