#pragma once

#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class BattlePlayer;
class Character;
struct HeroAction;

struct BattleEventArgs {
  Ref<BattlePlayer> player{};
  Ref<Character> hero{};
  Ref<HeroAction> action{};
  std::vector<Ref<Character>> affectedChars{};
  // A hero that survived the action strikes back next.
  bool willRelatliate = false;
};

}  // namespace velmora
