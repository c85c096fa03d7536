/*
 * Hands an AI scheme's name, id and action list to an Archive.
 */
#include "game/data/heroes/characters_ai_schemes.h"

#include "core/json/archive.h"

namespace velmora {

void CharactersAIScheme::Fields(Archive& a) {
  a("name", name);
  a("id", id);
  a("actions", actions);
}

}  // namespace velmora
