#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/ownership/weak.h"
#include "game/data/abilities/ability_base_data.h"
#include "game/data/abilities/ability_data.h"
#include "game/heroes/abilities/ability_param_types.h"

namespace velmora {

class Character;
class CharacterBattleStatus;
class ExperienceHolder;
struct CharacterBattleStatusData;
struct CharacterClassData;
struct Hex;
enum class CharacterClassEffectTypes : int32_t;

// One ability of one hero. Its values follow the hero's current stats and effects; its levels are those of the saved
// record, which it changes in place.
class Ability {
 public:
  using ParamTypes = AbilityParamTypes;

  // One step of one parameter, and its price in upgrade points.
  struct Upgrade {
    ParamTypes param = ParamTypes::Damage;
    int32_t varId = 0;
    int32_t cost = 0;
  };
  // The two short texts of an ability's badge.
  struct Strings {
    std::string value;
    std::string desc;
  };

  static constexpr int32_t DISSAPPEAR = 79;
  static constexpr int32_t LEACH_LIFE_SELF_HEAL = 102;
  static constexpr int32_t LEACH_LIFE_FULL_SELF_HEAL_ON_DEATH = 103;
  static constexpr int32_t PUSH_ENEMY = 104;
  static constexpr int32_t SPAWN_ENEMY_CANNIBAL = 105;
  static constexpr int32_t CORRUPTING_STRIKE = 180;
  static constexpr int32_t DERIVED_SPAWN = 181;
  static constexpr int32_t DERIVED_RETURN = 209;
  static constexpr int32_t CHAIN_REACTION_MAX_RANGE = 3;
  static constexpr int32_t MAX_SUCCESSFUL_ATTACKS_MULTIPLIER = 8;
  static constexpr int32_t CUSTOM_RANGE_LEVEL = 100;

  Ability(Ref<AbilityData> data, Character& abilityOwner);
  // An ability with no upgrades that is saved nowhere.
  Ability(int32_t abilityId, Character& abilityOwner);

  static bool IsGeneralAbility(int32_t abilityId);
  static std::string ParamDisplayName(ParamTypes paramType);
  static std::string AbilityTypeDisplayName(AbilityType abilityType);

  const AbilityBaseData& BaseData() const { return *baseData; }
  // The upgrade levels: damageLevel, cooldownLevel and so on.
  AbilityData& Data() const { return *data; }

  int32_t Id() const { return baseData->id; }
  const std::string& Name() const { return baseData->name; }
  AbilityType GetAbilityType() const { return baseData->abilityType; }
  AbilityDamageType DamageType() const { return baseData->damageType; }
  AbilityRangeType RangeType() const { return baseData->rangeType; }
  AbilityTargetOptions TargetOptions() const { return baseData->targetOptions; }
  AbilityRetaliationType RetaliationType() const { return baseData->retaliationType; }
  AbilityAnimationType AnimationType() const { return baseData->animationType; }
  int32_t Size() const { return baseData->size; }
  int32_t SoundEffectId() const { return baseData->soundEffectId; }
  int32_t TargetEffectId() const { return baseData->targetEffectId; }
  int32_t SelfEffectId() const { return baseData->selfEffectId; }
  std::span<const int32_t> SpawnIDs() const { return baseData->spawnIDs; }
  bool IsPassive() const { return baseData->isPassive; }
  bool IsMoveAbility() const { return GetAbilityType() == AbilityType::Move; }
  bool IsDeathAbility() const { return GetAbilityType() == AbilityType::Death; }
  // A shot or a spell, which strikes from afar.
  bool IsShotOrSpell() const {
    return GetAbilityType() == AbilityType::Ranged || GetAbilityType() == AbilityType::Magic;
  }
  bool AllowsQuickRecovery() const { return GetAbilityType() != AbilityType::Defend; }
  bool SupressRetaliation() const { return RetaliationType() == AbilityRetaliationType::SupressEnemyRetaliation; }

  float Power() const;
  float HealingMultiplier() const;
  // Negative for an ability that heals.
  int32_t Damage() const;
  int32_t ClassBonusDamage(const CharacterClassData& currentClassData, const CharacterClassData& otherClassData) const;
  int32_t DamageWithClassBonus(CharacterClassEffectTypes effectType) const;
  float Cooldown() const;
  float GetMovementCooldown(int32_t distance) const;
  float GetCooldown(const Hex& currHex, const Hex& targetHex) const;
  float Accuracy() const;
  int32_t CriticalChance() const;
  // A fraction of the damage.
  float RetaliatePower() const;
  int32_t RepeatTimes() const;
  AbilityRange Range() const;

  std::vector<int32_t> VarIds() const;
  // Both are null when the ability has no such variable.
  const AbilityVarData* VarData(AbilityVarTypes type) const;
  const AbilityVarData* VarData(int32_t varId) const;
  // The label and description of a variable's kind; null when the ability has no such variable.
  const AbilityVarBase* VarBase(int32_t varId) const;
  int32_t VarLevel(int32_t varId) const;
  float VarValue(const AbilityVarData& varData) const;
  // These four throw std::out_of_range when the ability has no such variable.
  float VarValue(AbilityVarTypes type) const;
  int32_t GetVarValueAsPercentageOfHeroLevel(AbilityVarTypes type, const ExperienceHolder& originalHero) const;
  int32_t GetSpawnVarValue(const ExperienceHolder& originalHero) const;
  int32_t GetMaxTargetVarValue(const ExperienceHolder& originalHero) const;

  const Ref<CharacterBattleStatusData>& NativeBattleStatusData() const { return nativeBattleStatusData; }
  bool HasNativeBattleStatus() const { return static_cast<bool>(nativeBattleStatusData); }
  // A new instance of the ability's own status or, failing that, of the one that an effect lends it; or nothing.
  Ref<CharacterBattleStatus> GetCurrentBattleStatus() const;
  int32_t BattleStatusLevel() const;
  void SetBattleStatusLevel(int32_t level);

  // The ability that follows from this one, if any.
  const Ref<Ability>& DerivedAbility() const;

  // Raises one level; maxima and points are the caller's to check.
  void UpgradeAbilityParam(ParamTypes param, int32_t varId = 0);
  // Costs the largest integer when nothing is left to upgrade.
  Upgrade GetBestCostUpgrade() const;
  Strings GetAbilityStrings() const;

 private:
  void MigrateVarLevels();
  float WithEffects(ParamTypes param, float baseValue) const;
  int32_t ProgressiveDamageBonus(int32_t damage) const;

  Ref<AbilityBaseData> baseData;
  Ref<AbilityData> data;
  Weak<Character> hero;
  Ref<CharacterBattleStatusData> nativeBattleStatusData;
  AbilityRange customRange;
  mutable Ref<Ability> derivedAbility;
};

}  // namespace velmora
