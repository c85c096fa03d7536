#pragma once

#include <cstdint>

namespace velmora {

enum class TomeType : int32_t;

// An amount of each grade of tome. A value outside TomeType throws std::out_of_range.
struct TomesTriplet {
  int32_t basic = 0;
  int32_t advanced = 0;
  int32_t expert = 0;

  void Add(TomeType tomeType, int32_t amount);
  int32_t AmountOf(TomeType tomeType) const;
  // Expert when there are no tomes at all.
  TomeType MinimumNonZeroType() const;

  bool operator==(const TomesTriplet&) const = default;
};

}  // namespace velmora
