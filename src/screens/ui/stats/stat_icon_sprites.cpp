/*
 * Maps a hero stat to the path of its symbol.
 */
#include "screens/ui/stats/stat_icon_sprites.h"

#include "game/heroes/character_stats.h"

namespace velmora {

std::string StatIconSprite(CharacterStats stat) {
  switch (stat) {
    case CharacterStats::Strength:
      return "icons/symbols/sword";
    case CharacterStats::Defense:
      return "icons/symbols/shield";
    case CharacterStats::Vitality:
      return "icons/symbols/heart";
    case CharacterStats::Agility:
      return "icons/symbols/haste";
  }
  // Reached only by a value outside the four cases, which gets the sword.
  return "icons/symbols/sword";
}

}  // namespace velmora
