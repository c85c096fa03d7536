#pragma once

#include <cstdint>
#include <string>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "core/ownership/weak.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class IArenaManager;
class IGameFlow;
class IMinesBackend;
class IPurchasableConsumableItem;
class ISaveGameService;
class Player;

// An item for a building of the arena's maps, bought or held, used on that building by the server.
class TileItemUse : public Tracked {
 public:
  static constexpr char ERROR_PREFIX[] = "Could not complete purchase - ";
  static constexpr char ERROR_LOCAL_MAP[] = "Tile items are not supported for local maps";
  static constexpr char ERROR_NOT_CONNECTED[] = "Not connected";
  static constexpr char ERROR_TRY_AGAIN[] = "Try again later";

  // Asks the server to use `amount` of `item` on the building at `location`, which must lie on the map of a league
  // that the player is in, while the game is online. Once the server has used them, they leave `owner`'s inventory
  // and the game is saved. Whatever keeps them from the building is logged, and when they were `paid` for just now
  // they go again and their price comes back; items held from before stay held. Ends with what kept them from the
  // building (one of the errors above), or empty once used.
  Task<std::string> Use(Weak<Player> owner, Ref<IPurchasableConsumableItem> item, OverworldLocation location,
                        int32_t amount, bool paid);

 private:
  std::string Failed(const IPurchasableConsumableItem& item, int32_t amount, bool paid, const std::string& error);

  Inject<IGameFlow> gameFlow;
  Inject<IArenaManager> arenaManager;
  Inject<IMinesBackend> backend;
  Inject<ISaveGameService> saveGameService;
};

}  // namespace velmora
