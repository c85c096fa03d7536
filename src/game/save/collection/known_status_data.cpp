/*
 * Binds a seen status's id and revealed flag to their saved keys.
 */
#include "game/save/collection/known_status_data.h"

#include "core/json/archive.h"

namespace velmora {

void KnownStatusData::Fields(Archive& a) {
  a("id", id);
  a("wasRevealed", wasRevealed);
}

}  // namespace velmora
