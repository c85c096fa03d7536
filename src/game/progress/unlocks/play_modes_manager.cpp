/*
 * Remembers which play modes the player has opened, in the list kept in that player's data. The
 * reference to the data is set once a local player is ready and again whenever that player is
 * replaced. Until then queries answer false and marks are dropped.
 */
#include "game/progress/unlocks/play_modes_manager.h"

#include <algorithm>

#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void PlayModesManager::Initialize() {
  localPlayerProvider->RunWhenLocalPlayerReady([this](Player& player) { OnPlayerReady(player); });
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &PlayModesManager::OnPlayerReady);
}

void PlayModesManager::OnPlayerReady(Player& player) { playerData = player.DataRef(); }

bool PlayModesManager::DidVisitPlaymode(PlayModeType itemType) const {
  return playerData && std::ranges::find(playerData->visitedPlayModes, itemType) != playerData->visitedPlayModes.end();
}

void PlayModesManager::MarkAsVisited(PlayModeType itemType, bool isVisited) {
  // Leaving when nothing changes keeps duplicates out of the list and stops the event from
  // repeating.
  if (!playerData || DidVisitPlaymode(itemType) == isVisited) return;
  std::vector<PlayModeType>& visited = playerData->visitedPlayModes;
  if (!isVisited) {
    std::erase(visited, itemType);
    return;
  }
  visited.push_back(itemType);
  onVisitedPlayMode(itemType);
}

}  // namespace velmora
