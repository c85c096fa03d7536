#include "server/functions/hero_checks.h"

#include "game/data/consts/character_consts.h"
#include "game/data/heroes/character_data.h"

namespace velmora::server {

bool IsWithinTheGamesTiers(const CharacterData& hero) {
  namespace Limits = GameConsts::Characters;
  // A record that leaves a tier out holds none, which is no stronger.
  return hero.level >= 0 && hero.level <= Limits::PLAYER_MAX_LEVEL && hero.rank >= 0 && hero.rank <= Limits::MAX_RANK &&
         hero.ascensionLevel >= Limits::MIN_ASCENSION_LEVEL && hero.ascensionLevel <= Limits::MAX_ASCENSION_LEVEL;
}

}  // namespace velmora::server
