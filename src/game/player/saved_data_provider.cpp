/*
 * Reads the player record through the held save, null without one.
 */
#include "game/player/saved_data_provider.h"

#include "game/save/player_save_data.h"

namespace velmora {

Ref<PlayerData> SavedDataProvider::GetPlayerData() const { return savedData ? savedData->playerData : nullptr; }

}  // namespace velmora
