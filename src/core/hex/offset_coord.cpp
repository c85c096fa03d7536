/*
 * Turns table coordinates back into cube ones by undoing the shift or the doubling.
 */
#include "core/hex/offset_coord.h"

#include "core/json/archive.h"
#include "core/text/format.h"

namespace velmora {
namespace {

Hex FromAxial(int32_t q, int32_t r) { return {q, r, -q - r}; }

}  // namespace

Hex OffsetCoord::QoffsetToCube(OffsetCoord coord, int32_t offset) {
  // With `ODD`, column 3 has a shift of (3 - 1) / 2 = 1, so row 2 becomes (3, 1, -4).
  return FromAxial(coord.col, coord.row - Shift(coord.col, offset));
}

Hex OffsetCoord::RoffsetToCube(OffsetCoord coord, int32_t offset) {
  return FromAxial(coord.col - Shift(coord.row, offset), coord.row);
}

std::string OffsetCoord::ToString() const { return Format("{0},{1}", row, col); }

void OffsetCoord::Fields(Archive& a) {
  a("col", col);
  a("row", row);
}

// Column and row must have the same parity, or the division drops a half.
Hex DoubledCoord::QdoubledToCube() const { return FromAxial(col, (row - col) / 2); }

Hex DoubledCoord::RdoubledToCube() const { return FromAxial((col - row) / 2, row); }

}  // namespace velmora
