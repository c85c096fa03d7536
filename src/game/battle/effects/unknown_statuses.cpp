/*
 * Searches the heroes' active statuses for one whose id the player doesn't know and stops at the
 * first; nullopt means that no hero bears such a status.
 */
#include "game/battle/effects/unknown_statuses.h"

#include "game/battle/effects/character_battle_status.h"
#include "game/heroes/character.h"
#include "game/player/player.h"

namespace velmora {

std::optional<BorneStatus> FirstStatusUnknownTo(const Player& player, const std::vector<Ref<Character>>& heroes) {
  for (const Ref<Character>& hero : heroes) {
    for (const Ref<CharacterBattleStatus>& status : hero->activeBattleStatueses) {
      if (!player.DoesPlayerKnowStatus(status->Id())) return BorneStatus{.hero = hero, .status = status};
    }
  }
  return std::nullopt;
}

}  // namespace velmora
