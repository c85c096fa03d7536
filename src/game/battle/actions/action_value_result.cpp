/*
 * Lets a preset value replace the damage in an action's result.
 */
#include "game/battle/actions/action_value_result.h"

#include <stdexcept>
#include "core/math/mathf.h"
#include "game/battle/actions/hero_action_result.h"
#include "game/heroes/character.h"

namespace velmora {

void ActionValueResult::ApplyPrecalcValues(HeroActionResult& actionResult, const Character* target) const {
  switch (type) {
    case ResultType::None:
      return;
    case ResultType::FlatDamage:
      actionResult.damageForAffectedHero = flatDamage;
      return;
    case ResultType::PercentDamageFromMax:
      // With percentDamage 0.25, a target with 200 maximum health takes 50.
      if (target)
        actionResult.damageForAffectedHero = RoundToInt(percentDamage * static_cast<float>(target->MaxHealth()));
      return;
  }
  // Reached only by a number outside the enum, since the switch returns for each named kind.
  throw std::out_of_range("Unknown kind of action value");
}

}  // namespace velmora
