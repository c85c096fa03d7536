/*
 * Turns a damage type into display text, which for Default differs from the enumerator's name.
 */
#include "game/data/enums/ability_types.h"

#include "game/data/enums/unhandled_value.h"

namespace velmora {

std::string DisplayName(AbilityDamageType damageType) {
  switch (damageType) {
    case AbilityDamageType::Default:
      return "Common";
    case AbilityDamageType::Corruption:
      return "Corruption";
  }
  // Both enumerators return above, so only a cast value arrives here.
  ThrowUnhandledValue("damageType", damageType);
}

}  // namespace velmora
