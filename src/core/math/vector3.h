#pragma once

#include <compare>
#include <cstdint>

#include "core/math/vector2.h"

namespace velmora {

// For records that store a depth; the engine itself is flat.
struct Vector3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vector2 Flat() const { return {x, y}; }
  bool operator==(const Vector3&) const = default;
  void Fields(Archive& a);
};

struct Vector3Int {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  auto operator<=>(const Vector3Int&) const = default;
  void Fields(Archive& a);
};

}  // namespace velmora
