#pragma once

#include <cstdint>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Archive;

// The saved upgrade levels of one ability of one owned hero.
struct AbilityData {
  AbilityData() = default;
  explicit AbilityData(int32_t baseId) : baseId(baseId) {}

  int32_t baseId = 0;
  int32_t damageLevel = 0;
  int32_t classBonusLevel = 0;  // no longer used, still saved
  int32_t cooldownLevel = 0;
  int32_t rangeLevel = 0;
  int32_t accuracyLevel = 0;
  int32_t criticalChanceLevel = 0;
  int32_t battleStatusLevel = 0;
  int32_t retaliatePowerLevel = 0;
  int32_t repeatLevel = 0;
  std::vector<int32_t> varsLevels;
  int32_t successChanceLevel = 0;  // no longer used, still saved

  // An independent record with the same levels; `successChanceLevel` is left behind.
  Ref<AbilityData> Copy() const;
  void ClearAll();
  bool Equals(const AbilityData& other) const;

  void Fields(Archive& a);
};

}  // namespace velmora
