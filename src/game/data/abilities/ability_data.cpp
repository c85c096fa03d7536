/*
 * Copies, resets, compares and archives the upgrade levels of one ability. Resetting and comparing
 * share one tuple of levels, so both agree on which fields count.
 */
#include "game/data/abilities/ability_data.h"

#include <algorithm>
#include <tuple>

#include "core/json/archive.h"

namespace velmora {

namespace {

// Ties references, not values, so writing through the tuple changes the record; as a template it
// also accepts a const record. A new level field must be added here or `ClearAll` and `Equals`
// will miss it.
template <typename Data>
auto Levels(Data& data) {
  return std::tie(data.damageLevel, data.classBonusLevel, data.cooldownLevel, data.rangeLevel, data.accuracyLevel,
                  data.criticalChanceLevel, data.battleStatusLevel, data.retaliatePowerLevel, data.repeatLevel);
}

}  // namespace

Ref<AbilityData> AbilityData::Copy() const {
  auto copy = MakeRef<AbilityData>(*this);
  copy->successChanceLevel = 0;
  return copy;
}

void AbilityData::ClearAll() {
  std::apply([](auto&... levels) { ((levels = 0), ...); }, Levels(*this));
  // Zeroes the entries but keeps their number: {3, 2} becomes {0, 0}, which `Equals` still tells
  // apart from an empty list.
  std::ranges::fill(varsLevels, 0);
}

bool AbilityData::Equals(const AbilityData& other) const {
  return baseId == other.baseId && Levels(*this) == Levels(other) && varsLevels == other.varsLevels;
}

void AbilityData::Fields(Archive& a) {
  a("baseId", baseId);
  a("damageLevel", damageLevel);
  a("classBonusLevel", classBonusLevel);
  a("cooldownLevel", cooldownLevel);
  a("rangeLevel", rangeLevel);
  a("accuracyLevel", accuracyLevel);
  a("criticalChanceLevel", criticalChanceLevel);
  a("battleStatusLevel", battleStatusLevel);
  a("retaliatePowerLevel", retaliatePowerLevel);
  a("repeatLevel", repeatLevel);
  a("varsLevels", varsLevels);
  a("successChanceLevel", successChanceLevel);
}

}  // namespace velmora
