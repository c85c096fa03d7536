/*
 * Lists the heroes offered by a new game and builds one from its id, adding experience to the base
 * initials. The id is not checked against the list.
 */
#include "game/session/new_game_heroes.h"

#include "game/heroes/character.h"

namespace velmora {
namespace {

constexpr int32_t NEW_GAME_EXPERIENCE = 70;

}  // namespace

const std::vector<int32_t>& NewGameHeroIds() {
  static const std::vector<int32_t> IDS = {278, 279, 256};
  return IDS;
}

Ref<Character> MakeNewGameHero(int32_t heroId) {
  const Ref<Character> hero = Character::CreateWithBaseInitials(heroId);
  hero->GainExperience(NEW_GAME_EXPERIENCE, ExperienceSource::NewGameCharacter);
  return hero;
}

}  // namespace velmora
