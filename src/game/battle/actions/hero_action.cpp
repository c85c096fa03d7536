/*
 * Constructs hero actions, either from given parts or as an action that a hero performs on its own
 * hex. Defending and skipping both go through HeroStaticAction and differ only in the ability id.
 */
#include "game/battle/actions/hero_action.h"

#include "game/battle/battle.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {

// Fields not listed here keep the defaults from the struct, such as no cooldown and an empty
// result.
HeroAction::HeroAction(Weak<BattlePlayer> actingPlayer, Ref<Character> actingHero, Weak<BattleHex> targetHex,
                       Ref<Ability> ability, Ref<HeroAction> retaliation, Ref<HeroAction> derivedFrom)
    : hero(std::move(actingHero)),
      targetHex(std::move(targetHex)),
      ability(std::move(ability)),
      retaliatingTo(std::move(retaliation)),
      derivedFrom(std::move(derivedFrom)),
      actingPlayer(std::move(actingPlayer)) {}

// The ability is created afresh for this hero, so the id need not be among the hero's own
// abilities.
Ref<HeroAction> HeroAction::HeroStaticAction(BattlePlayer& actingPlayer, const Ref<Character>& actingHero,
                                             int32_t abilityId) {
  auto action =
      MakeRef<HeroAction>(&actingPlayer, actingHero, actingHero->mapPosition, MakeRef<Ability>(abilityId, *actingHero));
  // Actions made through the constructor alone keep a cooldown of 0.
  action->cooldownForAction = Battle::COOLDOWN_FOR_WAIT;
  return action;
}

Ref<HeroAction> HeroAction::HeroDefendAction(BattlePlayer& actingPlayer, const Ref<Character>& actingHero) {
  return HeroStaticAction(actingPlayer, actingHero, actingHero->DefendAbilityId());
}

Ref<HeroAction> HeroAction::HeroSkipAction(BattlePlayer& actingPlayer, const Ref<Character>& actingHero) {
  return HeroStaticAction(actingPlayer, actingHero, SKIP_ABILITY_ID);
}

}  // namespace velmora
