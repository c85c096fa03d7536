/*
 * Looks up the local player on every call, so no manager pointer is kept here when the player
 * changes.
 */
#include "game/player/player_managers_provider.h"

#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

PlayerRandomAreasManager* InjectedPlayerManagersProvider::RandomAreasManager() const {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  return player ? &player->RandomAreasManager() : nullptr;
}

}  // namespace velmora
