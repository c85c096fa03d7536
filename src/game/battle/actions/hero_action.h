#pragma once

#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "game/battle/actions/hero_action_result.h"

namespace velmora {

class Ability;
class BattleHex;

// One use of an ability in a battle.
struct HeroAction : Tracked {
  Ref<Character> hero;
  Weak<BattleHex> targetHex;
  Ref<Ability> ability;
  Ref<HeroAction> retaliatingTo;
  HeroActionResult actionResult;

  bool IsRetaliateAction() const { return static_cast<bool>(retaliatingTo); }
};

}  // namespace velmora
