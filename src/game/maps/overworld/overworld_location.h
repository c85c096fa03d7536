#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace velmora {

class Archive;

// A tile of an overworld map. Rows grow downward and columns to the right.
struct OverworldLocation {
  // Stands for no location.
  static const OverworldLocation Zero;
  // Marks a location that is only a position in a grid.
  static constexpr int32_t NO_MAP_ID = -1;

  int32_t row = 0;
  int32_t col = 0;
  int32_t mapID = 0;

  constexpr OverworldLocation() = default;
  constexpr OverworldLocation(int32_t row, int32_t col, int32_t mapID) : row(row), col(col), mapID(mapID) {}
  constexpr explicit OverworldLocation(int32_t mapID) : mapID(mapID) {}
  // Reads the form that ToString writes; throws std::invalid_argument for anything else.
  explicit OverworldLocation(std::string_view text);

  // "row,col:map", which is also the location's key on the wire and in marker ids.
  std::string ToString() const;
  std::string ToStringNoMap() const;

  constexpr bool IsZero() const { return row == 0 && col == 0 && mapID == 0; }
  bool IsInOnlineMap() const;
  bool IsInRandomMap() const;

  // The straight-line distance in whole tiles, or -1 to another map.
  int32_t Distance(const OverworldLocation& to) const;

  constexpr OverworldLocation OneAbove() const { return {row - 1, col, mapID}; }
  constexpr OverworldLocation OneBelow() const { return {row + 1, col, mapID}; }
  constexpr OverworldLocation OneLeft() const { return {row, col - 1, mapID}; }
  constexpr OverworldLocation OneRight() const { return {row, col + 1, mapID}; }
  constexpr OverworldLocation operator+(const OverworldLocation& step) const {
    return {row + step.row, col + step.col, mapID};
  }

  // Orders by map (+-100), then row (+-10), then column (+-1).
  int32_t CompareTo(const OverworldLocation& other) const;
  std::strong_ordering operator<=>(const OverworldLocation& other) const { return CompareTo(other) <=> 0; }
  bool operator==(const OverworldLocation&) const = default;

  constexpr int32_t GetHashCode() const {
    return static_cast<int32_t>((((static_cast<uint32_t>(row) * 397) ^ static_cast<uint32_t>(col)) * 397) ^
                                static_cast<uint32_t>(mapID));
  }

  void Fields(Archive& a);
};

inline constexpr OverworldLocation OverworldLocation::Zero{};

}  // namespace velmora

template <>
struct std::hash<velmora::OverworldLocation> {
  size_t operator()(const velmora::OverworldLocation& location) const noexcept {
    return static_cast<uint32_t>(location.GetHashCode());
  }
};
