/*
 * Decides by hero class whether a stat modifier applies; a hero has to pass all filters, so two
 * filters for different classes let nobody through.
 */
#include "game/battle/effects/potential_status.h"

#include <algorithm>

#include "core/json/archive.h"
#include "game/heroes/character.h"

namespace velmora {

std::optional<int32_t> StatusFilter::ClassId() const {
  if (classId.empty()) return std::nullopt;
  return classId.front();
}

// An empty optional equals no class id, which is how a filter without a class turns everyone away.
bool StatusFilter::ShouldApplyStatus(const Character& hero) const { return ClassId() == hero.ClassId(); }

void StatusFilter::Fields(Archive& a) { a("classId", classId); }

bool PotentialStatus::ShouldApplyStatus(const Character& hero) const {
  // An empty filter list lets every hero through.
  return std::ranges::all_of(filters, [&](const StatusFilter& filter) { return filter.ShouldApplyStatus(hero); });
}

void PotentialStatus::Fields(Archive& a) {
  a("statModifier", statModifier);
  a("filters", filters);
}

}  // namespace velmora
