#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/abilities/ability_range.h"
#include "game/data/enums/ability_types.h"

namespace velmora {

class Archive;
enum class StatModifierTypes : int32_t;

struct AbilityUpgradeDataInt {
  int32_t maxLevel = 0;
  int32_t startingValue = 0;

  void Fields(Archive& a);
};

struct AbilityUpgradeDataFloat {
  int32_t maxLevel = 0;
  float startingValue = 0;

  void Fields(Archive& a);
};

struct AbilityUpgradeDataFloatValue {
  int32_t cost = 0;
  float value = 0;

  void Fields(Archive& a);
};

struct AbilityUpgradeDataRange {
  int32_t cost = 0;
  AbilityRange value;

  void Fields(Archive& a);
};

// How one kind of special value is named and explained to the player.
struct AbilityVarBase {
  using Types = AbilityVarTypes;

  std::string label;
  Types id = Types::SpawnLevel;
  std::string desc;

  void Fields(Archive& a);
};

// The levels of one special value of one ability.
struct AbilityVarData {
  int32_t id = 0;
  AbilityVarTypes type = AbilityVarTypes::SpawnLevel;
  std::vector<AbilityUpgradeDataFloatValue> levels;

  void Fields(Archive& a);
};

// A kind of ability.
struct AbilityBaseData {
  static constexpr int32_t UNSUPPORTED_ABILITY = -1;

  std::string name;
  int32_t id = 0;
  int32_t iconId = 0;
  AbilityUpgradeDataInt damage;
  AbilityDamageType damageType = AbilityDamageType::Default;
  int32_t size = 0;
  AbilityUpgradeDataFloat cooldown;
  AbilityUpgradeDataFloat accuracy;
  AbilityUpgradeDataInt criticalChance;
  int32_t battleStatusID = 0;
  StatModifierTypes statModifer{};
  int32_t derivedAbility = 0;
  AbilityUpgradeDataInt repeat;
  std::vector<int32_t> spawnIDs;
  std::vector<AbilityUpgradeDataRange> range;
  AbilityTargetOptions targetOptions = AbilityTargetOptions::EmptyHex;
  AbilityType abilityType = AbilityType::Melee;
  AbilityRetaliationType retaliationType = AbilityRetaliationType::Standard;
  int32_t targetEffectId = 0;
  int32_t selfEffectId = 0;
  int32_t soundEffectId = 0;
  ScreenEffectTypes screenEffectId = ScreenEffectTypes::None;
  bool isPassive = false;
  std::vector<AbilityVarData> varsData;
  AbilityRangeType rangeType = AbilityRangeType::Single;
  AbilityUpgradeDataFloat retaliatePower;  // as authored; rules read RetaliatePower()
  AbilityAnimationType animationType = AbilityAnimationType::Normal;

  // Only melee abilities retaliate; those that name no power of their own get the default.
  std::optional<AbilityUpgradeDataFloat> RetaliatePower() const;

  void Fields(Archive& a);
};

struct AbilitiesBaseData {
  std::vector<Ref<AbilityBaseData>> abilitiesBase;
  std::vector<AbilityVarBase> varTypes;

  // Never empty: an unknown id gives a harmless record with the id UNSUPPORTED_ABILITY.
  Ref<AbilityBaseData> GetAbilityBaseData(int32_t abilityID) const;
};

}  // namespace velmora
