/*
 * Keeps three tome counts and reaches them by grade. Add and AmountOf share one mapping from grade
 * to field, so they can't disagree.
 */
#include "game/heroes/training/tomes_triplet.h"

#include <stdexcept>

#include "game/player/items/item_kinds.h"

namespace velmora {
namespace {

int32_t TomesTriplet::* FieldOf(TomeType tomeType) {
  switch (tomeType) {
    case TomeType::Basic:
      return &TomesTriplet::basic;
    case TomeType::Advanced:
      return &TomesTriplet::advanced;
    case TomeType::Expert:
      return &TomesTriplet::expert;
  }
  // Reached when a number outside the enum was cast to TomeType.
  throw std::out_of_range("tomeType");
}

}  // namespace

void TomesTriplet::Add(TomeType tomeType, int32_t amount) { this->*FieldOf(tomeType) += amount; }

int32_t TomesTriplet::AmountOf(TomeType tomeType) const { return this->*FieldOf(tomeType); }

// Basic 0 and advanced 2 give Advanced.
TomeType TomesTriplet::MinimumNonZeroType() const {
  if (basic >= 1) return TomeType::Basic;
  return advanced >= 1 ? TomeType::Advanced : TomeType::Expert;
}

}  // namespace velmora
