/*
 * Turns a tile location into text and back, measures distances and orders locations. The
 * constructor reads row, column and map in the order in which ToString writes them, and the
 * questions about map groups go to the lists in map_ids.h.
 */
#include "game/maps/overworld/overworld_location.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/json/archive.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "game/maps/overworld/map_ids.h"

namespace velmora {

namespace {

// Reads the number at the front of `text` and steps over the separator behind it.
bool TakeNumber(std::string_view& text, int32_t& number) {
  // From "12,3:4" the first call takes "12" and leaves "3:4". With no separator left, the whole
  // rest is taken.
  const std::string_view digits = text.substr(0, text.find_first_of(",:"));
  // The minimum matters for the last number, which has no separator behind it: removing more than
  // the text holds is undefined.
  text.remove_prefix(std::min(text.size(), digits.size() + 1));
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  // Comparing with the end rejects a number with other characters behind it, such as "12x".
  return error == std::errc() && stop == end;
}

// Gives exactly -1, 0 or 1, which CompareTo can scale, and cannot overflow as a subtraction could.
int32_t Compare(int32_t a, int32_t b) { return (a > b) - (a < b); }

}  // namespace

OverworldLocation::OverworldLocation(std::string_view text) {
  std::string_view rest = text;
  if (!TakeNumber(rest, row) || !TakeNumber(rest, col) || !TakeNumber(rest, mapID)) {
    throw std::invalid_argument(Format("'{0}' is not a location", text));
  }
}

std::string OverworldLocation::ToString() const { return Format("{0},{1}:{2}", row, col, mapID); }

std::string OverworldLocation::ToStringNoMap() const { return Format("{0},{1}", row, col); }

bool OverworldLocation::IsInOnlineMap() const { return IsMapIdOnline(mapID); }

bool OverworldLocation::IsInRandomMap() const { return IsMapIdRandom(mapID); }

int32_t OverworldLocation::Distance(const OverworldLocation& to) const {
  if (mapID != to.mapID) return -1;
  const auto rows = static_cast<float>(row - to.row);
  const auto cols = static_cast<float>(col - to.col);
  // Tiles 3 rows and 4 columns apart are at distance 5; diagonal neighbours, about 1.41 apart, are
  // at distance 1.
  return RoundToInt(std::sqrt(rows * rows + cols * cols));
}

int32_t OverworldLocation::CompareTo(const OverworldLocation& other) const {
  if (mapID != other.mapID) return Compare(mapID, other.mapID) * 100;
  if (row != other.row) return Compare(row, other.row) * 10;
  return Compare(col, other.col);
}

void OverworldLocation::Fields(Archive& a) {
  a("row", row);
  a("col", col);
  a("mapID", mapID);
}

}  // namespace velmora
