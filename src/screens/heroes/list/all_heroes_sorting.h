#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Character;
enum class CharacterFaction : int32_t;

// The sort orders and the faction filter of the all-heroes grid. Each comparison is below, at or above zero for an
// ascending sort; the grid shows the greatest first.
namespace AllHeroesSorting {

inline constexpr char FILTER_ALL_FACTIONS[] = "All Factions";
inline constexpr char FILTER_ALL_CLASSES[] = "All Classes";

// In the order of the choice list: "Recents", "Rarity", "Status", "Power", "Explore SPD", "Type", "Class", "Level",
// "Rank", "Health", "Upgrades".
const std::vector<std::string>& SortTitles();
inline constexpr int32_t SORT_BY_RARITY_INDEX = 1;
inline constexpr int32_t SORT_BY_POWER_INDEX = 3;
inline constexpr int32_t SORT_BY_EXPLORE_SPEED_INDEX = 4;
inline constexpr int32_t SORT_BY_CLASS_INDEX = 6;
inline constexpr int32_t SORT_BY_HEALTH_INDEX = 9;
inline constexpr int32_t SORT_BY_UPGRADES_INDEX = 10;

int Compare(int32_t sortIndex, const Character& a, const Character& b);
// Wisdom, Faith, Force, Valor; an unknown class throws std::out_of_range.
int32_t GetCharacterClassSortValue(int32_t classId);

// What a cell shows under that order in place of the hero's name: "{0} HP" by health, the class by class, the hero
// points and upgrade points to spend by upgrades; empty for the others.
std::string SortInfo(int32_t sortIndex, const Character& hero);

// The heroes that pass the filter, greatest first by that order unless it is ascending. Power and explore speed are
// precalculated here, as those orders need.
struct Filter {
  std::optional<CharacterFaction> faction;
  // -1 for every class.
  int32_t classId = -1;
  // One kind of hero only, by its class name; empty for every kind.
  std::string type;
  bool ascending = false;
};
std::vector<Ref<Character>> SortAndFilter(std::span<const Ref<Character>> heroes, int32_t sortIndex,
                                          const Filter& filter);

}  // namespace AllHeroesSorting
}  // namespace velmora
