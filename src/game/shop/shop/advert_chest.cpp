/*
 * Opens the chest for the player first, then shows the very rewards that came out of it, and asks
 * for a save last so that the save includes them.
 */
#include "game/shop/shop/advert_chest.h"

#include "game/data/enums/chest_faction.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/save/chests/player_chest.h"
#include "game/session/i_save_game_service.h"

namespace velmora::AdvertChest {

bool Open(Player& player, const ConsumableItemData& item, IVictoryAnimationManager& presentation,
          ISaveGameService& saves) {
  // Tested before anything is touched, so a refusal leaves the player, the presentation and the
  // save as they were.
  if (item.ItemType() != PurchaseableItemTypes::Chest) return false;
  const auto chest = MakeRef<PlayerChest>(item.rarity, item.ItemValue(), ChestFaction::All, false);
  const auto rewards = player.OpenChest(*chest, ORIGIN, CHEST_TYPE);
  presentation.PresentChestOpened(rewards, chest, 1, false, ORIGIN);
  saves.RequestSaveGame(true);
  return true;
}

}  // namespace velmora::AdvertChest
