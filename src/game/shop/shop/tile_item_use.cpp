#include "game/shop/shop/tile_item_use.h"

#include "core/log/vortisan_logger.h"
#include "game/arena/arena_league.h"
#include "game/arena/i_arena_manager.h"
#include "game/backend/i_mines_backend.h"
#include "game/player/economy/i_purchaseable.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_save_game_service.h"

namespace velmora {

Task<std::string> TileItemUse::Use(Weak<Player> owner, Ref<IPurchasableConsumableItem> item, OverworldLocation location,
                                   int32_t amount, bool paid) {
  if (!location.IsInOnlineMap()) co_return Failed(*item, amount, paid, ERROR_LOCAL_MAP);
  if (!gameFlow->AllowOnlineInteractions()) co_return Failed(*item, amount, paid, ERROR_NOT_CONNECTED);
  const Ref<ArenaLeague> league = arenaManager->GetLeague(location.mapID);
  // A player in no league of that map holds nothing there.
  if (!league || !league->IsDataValid()) co_return Failed(*item, amount, paid, ERROR_TRY_AGAIN);
  if (!co_await backend->UseItemWithTile(*league, location, item->ConsumableItem())) {
    co_return Failed(*item, amount, paid, ERROR_TRY_AGAIN);
  }
  // Used up on the building.
  if (!owner) co_return std::string();
  owner->SubtractItemFromInventory(item->ConsumableItem(), {}, amount);
  saveGameService->RequestSaveGame(true);
  co_return std::string();
}

std::string TileItemUse::Failed(const IPurchasableConsumableItem& item, int32_t amount, bool paid,
                                const std::string& error) {
  VortisanLogger::LogError(ERROR_PREFIX + error);
  // Items bought just now go, and what was paid for them comes back; items held from before stay held.
  if (paid) {
    item.ConsumableItem().RefundItem(amount);
    saveGameService->RequestSaveGame(true);
  }
  return error;
}

}  // namespace velmora
