/*
 * Keeps a capped list of hero base ids in the player's data, newest first, and turns it back into
 * definitions on request. Recording waits for the local player, while reading returns an empty
 * list when there is none.
 */
#include "game/party/most_recently_used_characters_manager.h"

#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void MostRecentlyUsedCharactersManager::UseCharacterBaseData(const CharacterBaseData& baseData) {
  // The id is copied into the lambda because it may run after baseData is gone.
  localPlayerProvider->RunWhenLocalPlayerReady([baseId = baseData.id](Player& player) {
    std::vector<int32_t>& baseIds = player.Data().mostUsedBaseIds;
    // Erasing first keeps each id unique: using 7 with [3, 7, 9] stored gives [7, 3, 9].
    std::erase(baseIds, baseId);
    baseIds.insert(baseIds.begin(), baseId);
    if (baseIds.size() > CAPACITY) baseIds.resize(CAPACITY);
  });
}

std::vector<Ref<CharacterBaseData>> MostRecentlyUsedCharactersManager::MostUsedBaseDatas() {
  std::vector<Ref<CharacterBaseData>> definitions;
  const auto player = localPlayerProvider->LocalPlayer();
  if (!player) return definitions;
  for (const int32_t baseId : player->Data().mostUsedBaseIds) {
    auto definition = DataLoader::GetCharactersBaseDataByID(baseId);
    // Unsupported kinds are left out of the result but stay in the stored list.
    if (definition->IsSupported()) definitions.push_back(std::move(definition));
  }
  return definitions;
}

}  // namespace velmora
