#pragma once

#include <cstdint>

#include "core/ownership/ref.h"
#include "game/battle/actions/hero_action.h"

namespace velmora {

class Battle;
class BattleInfo;
class CharacterBattleStatus;
enum class CharacterTypes : int32_t;

// How one action is weighed against one hex.
struct DamageQuery {
  // False for the other heroes in an area, who take less.
  bool isActionTargetHex = true;
  // Without it nothing misses, is blocked or strikes critically, and every status takes hold.
  bool allowRandom = false;
  // The hero's place among those affected, which weakens the bounces of a chain.
  int32_t targetIndex = -1;
  // Null for an estimate, which ignores the battle's own switches and limits.
  const BattleInfo* info = nullptr;
};

// The rule book of single actions. Nothing here changes the battle.
namespace BattleActionsSystem {

using PrecalcRandomResults = velmora::PrecalcRandomResults;

// Uses the rolls that the action carries.
HeroActionResult CalculateDamage(const Battle& battle, const HeroAction& action, const BattleHex& actionCurrentHex,
                                 const DamageQuery& query = {});
// Below 1 for a shot over stones or through an enemy.
float DamageMultiplierForAction(const Battle& battle, const BattleHex& source, const BattleHex& targetHex,
                                const Ability& ability);
bool ShouldApplyStatus(const HeroAction& action, const CharacterBattleStatus* potentialStatus,
                       const HeroActionResult& result, const DamageQuery& query);
bool ShouldAllowSpecificStatus(const HeroAction& action, const CharacterBattleStatus& potentialStatus,
                               const BattleInfo* battleInfo);
// In percent.
int32_t GetQuickChance(int32_t heroAgility);

// What follows from an action that has just reached this hex: a drain, a push, a raising. Empty when nothing does.
Ref<HeroAction> GetDerivedActionIfValid(const Battle& battle, const Ref<HeroAction>& action,
                                        BattleHex& actionCurrentHex, CharacterTypes affectedHeroType);
// The heal that a hero with the life leech status earns by an action; empty when it earns none.
Ref<HeroAction> GetLifeLeechAction(const HeroAction& action);
// Empty for a hero without a death ability.
Ref<HeroAction> GetDeathAction(BattlePlayer& player, const Ref<Character>& character);
bool DoesCharacterHaveOnDeathSpawnAbility(const Character& character);
// A creature as the owner of `ability` calls it up, with its points unspent.
Ref<Character> CreateSpawnedCharacter(const Character& summoner, const Ability& ability, int32_t baseId);

}  // namespace BattleActionsSystem

}  // namespace velmora
