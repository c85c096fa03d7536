/*
 * Hands a health record's label, current value and maximum to an Archive.
 */
#include "game/data/heroes/health_provider.h"

#include "core/json/archive.h"

namespace velmora {

void HealthProvider::Fields(Archive& a) {
  a("label", label);
  a("currHealth", currHealth);
  a("relativeMaxHealth", relativeMaxHealth);
}

}  // namespace velmora
