/*
 * Names a fixed party member's fields for the archive; the strings are the keys used in the data.
 */
#include "game/data/stages/custom_single_party_member_definition.h"

#include "core/json/archive.h"
#include "game/data/consts/character_consts.h"

namespace velmora {

void CustomSinglePartyMemberDefinition::Fields(Archive& a) {
  a("characterId", characterId);
  a("level", level);
  a("rank", rank);
  a("ascensionLevel", ascensionLevel);
}

}  // namespace velmora
