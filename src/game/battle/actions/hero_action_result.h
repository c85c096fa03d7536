/*
 * Holds the outcome of an action for one hero, which is passed between the damage calculation, the
 * follow-up actions and the AI.
 */
#pragma once

#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "core/text/enum.h"

namespace velmora {

class Character;
class CharacterBattleStatus;
struct HeroAction;
enum class CharacterClassEffectTypes : int32_t;

VELMORA_ENUM(HeroActionResultType, Standard = 0, Miss = 1, Critical = 2, Blocked = 3);

// What an action does to one hero.
struct HeroActionResult {
  HeroActionResultType resultType = HeroActionResultType::Standard;
  CharacterClassEffectTypes classEffectType{};
  bool quickRecovery = false;
  // A negative amount heals.
  int32_t damageForAffectedHero = 0;
  Weak<Character> actingHero{};
  Ref<CharacterBattleStatus> affectedHeroBattleEffect{};
  // Weak, because an action stores its result by value and may be named here itself; an owning
  // link would form a cycle.
  Weak<HeroAction> originalAction{};

  // Standard and Critical both count as hits.
  bool DidHit() const {
    return resultType != HeroActionResultType::Miss && resultType != HeroActionResultType::Blocked;
  }
};

}  // namespace velmora
