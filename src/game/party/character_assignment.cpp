/*
 * Passes a hero's serial id, position and status to an archive.
 */
#include "game/party/character_assignment.h"

#include "core/json/archive.h"

namespace velmora {

void CharacterAssignment::Fields(Archive& a) {
  a("serialId", serialId);
  a("position", position);
  a("status", status);
}

}  // namespace velmora
