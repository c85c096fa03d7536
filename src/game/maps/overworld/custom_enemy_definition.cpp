/*
 * Ties an enemy party's fields to their names in the archive, without running IsValid on the
 * values.
 */
#include "game/maps/overworld/custom_enemy_definition.h"

#include "core/json/archive.h"

namespace velmora {

void CustomEnemyDefinition::Fields(Archive& a) {
  a("customAttributes", customAttributes);
  a("level", level);
  a("rank", rank);
  a("ascensionLevel", ascensionLevel);
  a("characterIds", characterIds);
}

}  // namespace velmora
