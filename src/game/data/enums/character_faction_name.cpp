#include <cctype>

#include "game/data/enums/character_faction.h"

namespace velmora {

// A faction is called by the words of its name: IronCity is "Iron City".
std::string DisplayName(CharacterFaction faction) {
  std::string name;
  for (char letter : ToString(faction)) {
    if (!name.empty() && std::isupper(static_cast<unsigned char>(letter))) name += ' ';
    name += letter;
  }
  return name;
}

}  // namespace velmora
