#include "game/data/stages/custom_single_party_member_definition.h"

#include "core/json/archive.h"
#include "game/data/consts/character_consts.h"

namespace velmora {

CustomSinglePartyMemberDefinition CustomSinglePartyMemberDefinition::CreateDefaultCustomSinglePartyMemberDefinition(
    int32_t characterId) {
  using namespace GameConsts::Characters;
  return {characterId, PLAYER_MAX_LEVEL, MAX_RANK, MAX_ASCENSION_LEVEL};
}

void CustomSinglePartyMemberDefinition::Fields(Archive& a) {
  a("characterId", characterId);
  a("level", level);
  a("rank", rank);
  a("ascensionLevel", ascensionLevel);
}

}  // namespace velmora
