/*
 * Names the four numbers of a power requirement to an archive under their keys.
 */
#include "game/heroes/power_requirement.h"

#include "core/json/archive.h"

namespace velmora {

void PowerRequirement::Fields(Archive& a) {
  a("exp", exp);
  a("levelMultiplier", levelMultiplier);
  a("basePower", basePower);
  a("powerDifficulty", powerDifficulty);
}

}  // namespace velmora
