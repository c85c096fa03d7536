#include "screens/ui/inventory/inventory_level_up.h"

#include "core/di/project_services_locator.h"
#include "game/data/data_loader.h"
#include "game/heroes/character.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/save/collection/player_consumable_item.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora::InventoryLevelUp {

Weak<IAlertDialog> AutoLevelUp(Player& player, const Ref<Character>& hero, OnSuccess onSuccess,
                               const HeroPointsCostConfig& config, bool alwaysShowAlert) {
  if (hero->TrainingLevelUpIfApplicable()) {
    if (onSuccess) onSuccess(hero);
    return {};
  }
  const ConsumableItemSystem::ItemsUsage usage =
      ConsumableItemSystem::LevelUpItemsNeeded(player, hero->ExperienceNeededForNextLevel(), false);
  if (usage.items.empty() || usage.remaining > 0) {
    if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance())
      screens->ShowGetMoreXp(hero, std::move(onSuccess));
    return {};
  }
  const auto use = [owner = Weak<Player>(&player), hero, items = usage.items, onSuccess, &config] {
    if (!owner) return;
    UseAndBuyItems(*owner, *hero, items, {}, config);
    if (onSuccess) onSuccess(hero);
  };
  if (!alwaysShowAlert) {
    use();
    return {};
  }
  auto* dialogs = ProjectServicesLocator::TryLocate<IAlertDialogs>();
  if (!dialogs) return {};
  return dialogs->LoadQuestion(hero->BaseId(), "My lord, we can use our XP items. Shall we?", "Use", "Cancel", use);
}

void UseAndBuyItems(Player& player, Character& hero, const ConsumableItemSystem::Items& useItems,
                    const ConsumableItemSystem::Items& buyItems, const HeroPointsCostConfig& config) {
  int32_t used = 0;
  int32_t bought = 0;
  for (const Ref<PlayerConsumableItem>& item : useItems) {
    ConsumableItemSystem::UseItemMultipleTimes(player, hero, item->type, item->itemID, item->itemAmount, config);
    used += item->itemAmount;
  }
  for (const Ref<PlayerConsumableItem>& item : buyItems) {
    for (const Ref<ConsumableItemData>& data : DataLoader::GetConsumbaleItems()) {
      if (data->type != item->type || data->itemID != item->itemID) continue;
      ConsumableItemSystem::PurchaseAndAddToInventory(player, *data, item->itemAmount, true);
      ConsumableItemSystem::UseItemMultipleTimes(player, hero, item->type, item->itemID, item->itemAmount, config);
      used += item->itemAmount;
      bought += item->itemAmount;
      break;
    }
  }
  if (bought > 0) player.SideQuestManager().PlayerCollectedItems(bought);
  player.SideQuestManager().PlayerUsedItem(used);
  player.NotifyInventoryChanged();
  player.NotifyPartyUpdated();
}

}  // namespace velmora::InventoryLevelUp
