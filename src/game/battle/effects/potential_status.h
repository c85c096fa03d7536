#pragma once

#include <optional>
#include <vector>

#include "game/battle/effects/stat_modifier.h"

namespace velmora {

class Archive;
class Character;

// Accepts the heroes of one class; without a class it accepts nobody.
struct StatusFilter {
  // Only the first entry counts.
  std::vector<int32_t> classId;

  static StatusFilter CreateClassStatusFilter(int32_t classId) { return {{classId}}; }

  std::optional<int32_t> ClassId() const;
  bool ShouldApplyStatus(const Character& hero) const;

  bool operator==(const StatusFilter&) const = default;
  void Fields(Archive& a);
};

// A stat modifier for the heroes that pass all of its filters.
struct PotentialStatus {
  StatModifier statModifier;
  std::vector<StatusFilter> filters;

  bool ShouldApplyStatus(const Character& hero) const;

  bool operator==(const PotentialStatus&) const = default;
  void Fields(Archive& a);
};

}  // namespace velmora
