/*
 * Looks up ability records by id, settles the retaliation values that rules use, and maps the
 * ability structs to their archive keys. A lookup that finds nothing builds a stand-alone
 * substitute from the first record in the list. Nested structs such as upgrade data have their own
 * `Fields`, so the layout of a whole ability is spread over several of these methods.
 */
#include "game/data/abilities/ability_base_data.h"

#include "core/json/archive.h"
#include "game/battle/effects/stat_modifier.h"
#include "game/data/consts/character_consts.h"

namespace velmora {

// A starting value of 0 counts as not set, and then the default replaces the whole record: an
// authored `maxLevel` beside a zero `startingValue` is dropped too.
std::optional<AbilityUpgradeDataFloat> AbilityBaseData::RetaliatePower() const {
  if (abilityType != AbilityType::Melee) return std::nullopt;
  if (retaliatePower.startingValue != 0) return retaliatePower;
  return AbilityUpgradeDataFloat{GameConsts::Characters::RETALIATE_POWER_DEFAULT_MAX_LEVEL,
                                 GameConsts::Characters::RETALIATE_POWER_DEFAULT_START_VALUE};
}

// Scans in list order, so the first of two records with the same id wins. Entries must not be
// null, as each is dereferenced.
Ref<AbilityBaseData> AbilitiesBaseData::GetAbilityBaseData(int32_t abilityID) const {
  for (const Ref<AbilityBaseData>& ability : abilitiesBase) {
    if (ability->id == abilityID) return ability;
  }
  // Built anew on each call, so changing it leaves the list alone. It keeps the default type Melee
  // and a zero retaliate power, so `RetaliatePower()` on it yields the default power.
  auto unsupported = MakeRef<AbilityBaseData>();
  unsupported->id = AbilityBaseData::UNSUPPORTED_ABILITY;
  // With an empty list there is nothing to borrow, and the numbers stay at their zero defaults.
  if (!abilitiesBase.empty()) {
    const AbilityBaseData& first = *abilitiesBase.front();
    unsupported->range = first.range;
    unsupported->cooldown = first.cooldown;
    unsupported->criticalChance = first.criticalChance;
    unsupported->accuracy = first.accuracy;
    unsupported->damage = first.damage;
  }
  return unsupported;
}

void AbilityUpgradeDataInt::Fields(Archive& a) {
  a("maxLevel", maxLevel);
  a("startingValue", startingValue);
}

void AbilityUpgradeDataFloat::Fields(Archive& a) {
  a("maxLevel", maxLevel);
  a("startingValue", startingValue);
}

void AbilityUpgradeDataFloatValue::Fields(Archive& a) {
  a("cost", cost);
  a("value", value);
}

void AbilityUpgradeDataRange::Fields(Archive& a) {
  a("cost", cost);
  a("value", value);
}

void AbilityVarBase::Fields(Archive& a) {
  a("label", label);
  a("id", id);
  a("desc", desc);
}

void AbilityVarData::Fields(Archive& a) {
  a("id", id);
  a("type", type);
  a("levels", levels);
}

void AbilityBaseData::Fields(Archive& a) {
  a("name", name);
  a("id", id);
  a("iconId", iconId);
  a("damage", damage);
  a("damageType", damageType);
  a("size", size);
  a("cooldown", cooldown);
  a("accuracy", accuracy);
  a("criticalChance", criticalChance);
  a("battleStatusID", battleStatusID);
  a("statModifer", statModifer);
  a("derivedAbility", derivedAbility);
  a("repeat", repeat);
  a("spawnIDs", spawnIDs);
  a("range", range);
  a("targetOptions", targetOptions);
  a("abilityType", abilityType);
  a("retaliationType", retaliationType);
  a("targetEffectId", targetEffectId);
  a("selfEffectId", selfEffectId);
  a("soundEffectId", soundEffectId);
  a("screenEffectId", screenEffectId);
  a("isPassive", isPassive);
  a("varsData", varsData);
  a("rangeType", rangeType);
  // The key has a leading underscore that the member lacks; it must match the stored data, as must
  // the spelling of `statModifer`.
  a("_retaliatePower", retaliatePower);
  a("animationType", animationType);
}

}  // namespace velmora
