#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/hex/hex.h"

namespace velmora {

class Archive;

// A hex's place in a rectangular table. `offset` says whether the even or the odd columns (Q) or rows (R) are shifted
// by half a hex; the game's maps use odd columns.
struct OffsetCoord {
  static constexpr int32_t EVEN = 1;
  static constexpr int32_t ODD = -1;
  static const OffsetCoord ZERO;

  int32_t col = 0;
  int32_t row = 0;

  static OffsetCoord QoffsetFromCube(Hex h, int32_t offset) { return {h.q, h.r + Shift(h.q, offset)}; }
  static OffsetCoord RoffsetFromCube(Hex h, int32_t offset) { return {h.q + Shift(h.r, offset), h.r}; }
  static Hex QoffsetToCube(OffsetCoord coord, int32_t offset);
  static Hex RoffsetToCube(OffsetCoord coord, int32_t offset);

  // "row,col".
  std::string ToString() const;
  bool operator==(const OffsetCoord&) const = default;
  void Fields(Archive& a);

 private:
  static int32_t Shift(int32_t line, int32_t offset) { return (line + offset * (line & 1)) / 2; }
};

inline constexpr OffsetCoord OffsetCoord::ZERO{};

// Coordinates with doubled rows (Q) or doubled columns (R).
struct DoubledCoord {
  int32_t col = 0;
  int32_t row = 0;

  static DoubledCoord QdoubledFromCube(Hex h) { return {h.q, 2 * h.r + h.q}; }
  static DoubledCoord RdoubledFromCube(Hex h) { return {2 * h.q + h.r, h.r}; }
  Hex QdoubledToCube() const;
  Hex RdoubledToCube() const;

  bool operator==(const DoubledCoord&) const = default;
};

}  // namespace velmora

template <>
struct std::hash<velmora::OffsetCoord> {
  size_t operator()(const velmora::OffsetCoord& coord) const {
    return static_cast<size_t>(coord.col * 397 ^ coord.row);
  }
};
