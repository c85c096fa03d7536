/*
 * Binds the two members of the record to the keys under which an archive reads or writes them.
 */
#include "game/save/places/kingdom_structure_upgrade_level_data.h"

#include "core/json/archive.h"

namespace velmora {

void KingdomStructureUpgradeLevelData::Fields(Archive& a) {
  a("kingdomStructureType", kingdomStructureType);
  a("level", level);
}

}  // namespace velmora
