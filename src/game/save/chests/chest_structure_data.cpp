/*
 * Binds a structure chest's id and ready flag to their saved keys.
 */
#include "game/save/chests/chest_structure_data.h"

#include "core/json/archive.h"

namespace velmora {

void ChestStructureData::Fields(Archive& a) {
  a("id", id);
  a("isReady", isReady);
}

}  // namespace velmora
