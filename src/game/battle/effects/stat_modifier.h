#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/text/enum.h"
#include "game/data/enums/ability_types.h"
#include "game/heroes/abilities/ability_param_types.h"
#include "game/heroes/character_stats.h"

namespace velmora {

class Ability;
class Archive;
class Character;

VELMORA_ENUM(StatModifierTypes, Ability = 1, Hero = 2, SkipTurn = 3, BlockRetaliate = 4, BlockAbilityUsage = 5,
             ForceCriticalHits = 6, ImmuneToRanged = 10, ChangeHealth = 12, ChangeHealthPercent = 13,
             OverworldWalkSpeed = 15, OverworldViewRange = 16, OverworldSailSpeed = 17, OverworldGoldCollect = 18,
             SetAttackStatus = 19, SetOwnerStatus = 20, CounterAbility = 21, BattleGoldCollect = 22,
             BattleXPCollect = 23, ChangeAIScheme = 24, EveryoneAreEnemies = 25, ImmuneToStatus = 26, SetSkin = 27,
             ChanceToBlockEnemyAttack = 28, ProgressiveDamage = 29, OverworldLightRange = 30,
             ImmuneToAbilityDamageType = 31, OnlyAlliesAreEnemies = 32);
VELMORA_ENUM(ModifyTypes, Set = 0, Add = 1, Mult = 2);
VELMORA_ENUM(BuffOrNerf, None = 0, Buff = 1, Nerf = 2);

// The summed powers of some modifiers. Percentages add up before they multiply.
struct ModifierSums {
  float add = 0;
  float mult = 0;
};

// One effect of a status, an artifact or a progression tier.
struct StatModifier {
  using ModifyTypes = velmora::ModifyTypes;
  using BuffOrNerf = velmora::BuffOrNerf;

  // The icon is the screens' to choose.
  struct DisplayValues {
    std::string value;
    std::string label;
  };

  StatModifierTypes type{};
  // A percentage for Mult, an amount for Add, a level or flag for Set.
  float power = 0;
  ModifyTypes calc = ModifyTypes::Set;
  std::vector<AbilityType> abilityTypes{};
  AbilityParamTypes abilityParam = AbilityParamTypes::Damage;
  CharacterStats characterStat = CharacterStats::Strength;
  int32_t status = 0;
  AbilityDamageType abilityDamageType{};

  static float GetModifiedValue(float baseValue, float toAdd, float toMult) {
    return (baseValue + toAdd) * ((toMult + 100) / 100);
  }
  static float GetModifiedValue(float baseValue, std::span<const StatModifier> modifiers);
  static ModifierSums GetAddAndMultValues(std::span<const StatModifier> modifiers);

  void UpdateCalcNumbers(ModifierSums& sums) const {
    if (calc == ModifyTypes::Add) sums.add += power;
    if (calc == ModifyTypes::Mult) sums.mult += power;
  }
  // This modifier alone applied to `baseValue`; with `diffOnly`, the change only.
  float GetModifiedValue(float baseValue, bool diffOnly) const;
  // The power as it acts on its bearer, who may be absent.
  float GetPowerAffectedByOwner(const Character* owner, bool isTextDisplay) const;
  float UpdatePowerWithCounterEffects(const Character& owner, float currentPower) const;
  std::optional<AbilityType> CounterAbilityForStatModifier() const;

  bool IsHeroStat() const { return type == StatModifierTypes::Hero; }
  bool IsAbilityStat() const { return type == StatModifierTypes::Ability; }
  bool DoesSetStatus() const;
  bool DoesAffectsOverworld() const;
  bool DoesAffectCharacterStat(CharacterStats stat) const { return IsHeroStat() && characterStat == stat; }
  bool DoesAffectAbilityParam(const Ability& ability, std::optional<AbilityParamTypes> param = {}) const;
  bool CoversAbilityType(AbilityType abilityType) const;

  BuffOrNerf BuffOrNerfEffect() const;
  std::string Description() const;
  DisplayValues GetDisplayValues(const Character* owner) const;

  bool EqualsExceptPower(const StatModifier& other) const;
  bool operator==(const StatModifier&) const = default;
  void Fields(Archive& a);
};

}  // namespace velmora
