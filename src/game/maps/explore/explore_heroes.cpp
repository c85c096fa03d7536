#include "game/maps/explore/explore_heroes.h"

#include <algorithm>

#include "core/log/error_report_wrapper.h"
#include "game/heroes/character.h"
#include "game/maps/explore/player_explore_progress.h"
#include "game/player/player.h"

namespace velmora::ExploreHeroes {

Ref<Character> RemoveForGood(Player& player, PlayerExploreProgress& progress, int32_t baseId) {
  const auto& heroes = player.AllCharacters();
  const auto found = std::ranges::find_if(heroes, [&](const Ref<Character>& hero) { return hero->BaseId() == baseId; });
  if (found == heroes.end()) {
    ErrorReportWrapper::Breadcrumb(NOT_FOUND_BREADCRUMB);
    return {};
  }
  // Held apart: the player's own list loses it.
  const Ref<Character> hero = *found;
  player.RemoveCharacterFromPlayer(hero, true);
  progress.deletedCharacters.push_back(hero);
  return hero;
}

void Rescue(Player& player, const Character& freed) {
  player.AddKnownCharacter(freed, 1, /*isOwned=*/false, /*increaseDefeatCount=*/false, /*increaseRescuedCount=*/true);
}

}  // namespace velmora::ExploreHeroes
