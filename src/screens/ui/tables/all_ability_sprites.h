/*
 * Declares the set of icons for abilities and everything that modifies them, together with the
 * lookups that choose one. The fields are public, so fixed icons are read directly, while icons
 * that depend on a value are better fetched through the methods, which know the right list and its
 * fallbacks.
 */
#pragma once

#include "game/data/enums/ability_types.h"
#include "screens/ui/tables/sprite_list.h"

namespace velmora {

class Ability;
struct StatModifier;
// The fixed underlying type lets the enum be passed by value here without its full definition.
enum class CharacterClassEffectTypes : int32_t;

// The icons of abilities, statuses, stats and parameters.
struct AllAbilitySprites {
  enum class Strength { Weak, Normal, Strong };

  // A symbol, on the plate of each strength.
  struct SingleAbilitySprites {
    std::string symbol;
    SpriteRef SpriteForStrength(Strength strength) const;
  };

  void Bind(Binder& b);

  SpriteRef SpriteForAbility(const Ability& ability, Strength strength) const;
  SpriteRef SpriteForStatus(int32_t statusId) const;
  SpriteRef SpriteForEffect(const StatModifier& effect) const;
  // Does no logging of its own, unlike the lookups for statuses and effects.
  SpriteRef SpriteForAbilityVar(AbilityVarTypes type) const { return varsSprites.At(type); }
  SpriteRef SpriteForClassEffect(CharacterClassEffectTypes type) const;

  SpriteRef skinsSprite;
  SpriteRef cooldownSprite;
  SpriteRef noCooldownSprite;
  SpriteRef upgradePointsSprite;
  SpriteRef heroPointsSprite;
  SpriteRef healSprite;
  SpriteRef damageSprite;
  SpriteRef changeHealthSprite;
  SpriteRef lineOfSightSprite;
  SpriteRef areaDamageSprite;
  SpriteRef chainReactionSprite;
  SpriteRef coneAttackSprite;
  SpriteRef classEffectWeak;
  SpriteRef classEffectNormal;
  SpriteRef classEffectStrong;
  SpriteList statusSprites;
  SpriteList effectsSprites;
  SpriteList varsSprites;
  SpriteList counterAbilitySprites;
  SpriteList abilityParams;
  // Keyed by character stat. Its Defense entry also serves counter abilities that have no icon.
  SpriteList heroPointsParams;
  // By an ability's iconId.
  std::vector<SingleAbilitySprites> abilitySprites;
};

}  // namespace velmora
