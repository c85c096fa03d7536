#pragma once

#include <cstdint>

#include "core/text/enum.h"

namespace velmora {

class Archive;
class Character;
struct HeroActionResult;

VELMORA_ENUM(ActionValueType, None = 0, FlatDamage = 1, PercentDamageFromMax = 2);

// A script's say over the damage of one action. It is stored as an empty object, so no stored record can carry one.
struct ActionValueResult {
  using ResultType = ActionValueType;

  ResultType type = ResultType::None;
  int32_t flatDamage = 0;
  // A fraction of the target's maximum health.
  float percentDamage = 0;

  // Overwrites the result's damage. A fraction changes nothing without a target.
  void ApplyPrecalcValues(HeroActionResult& actionResult, const Character* target) const;

  bool operator==(const ActionValueResult&) const = default;
  void Fields(Archive&) {}
};

}  // namespace velmora
