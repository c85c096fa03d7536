/*
 * Tries three ways to level a hero up, in turn: a finished training stay, the XP items in the bag,
 * the dialog for more. onSuccess may run before the function returns or later, from a dialog.
 */
#include "screens/ui/inventory/inventory_level_up.h"

#include "core/di/project_services_locator.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/level_up_items.h"
#include "game/player/player.h"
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
  // A remainder means that the bag cannot cover the whole level, so nothing is used in part.
  if (usage.items.empty() || usage.remaining > 0) {
    if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance())
      screens->ShowGetMoreXp(hero, std::move(onSuccess));
    return {};
  }
  // config is captured by reference and must outlive a dialog that calls this later; the player is
  // held weakly and checked.
  const auto use = [owner = Weak<Player>(&player), hero, items = usage.items, onSuccess, &config] {
    if (!owner) return;
    LevelUpItems::UseAndBuy(*owner, *hero, items, {}, config);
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

}  // namespace velmora::InventoryLevelUp
