#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "engine/assets/sprite.h"

namespace velmora {

class Character;
enum class CharacterFaction : int32_t;
enum class CharacterWorldStatus : int32_t;

// The sort orders and the faction filter of the all-heroes grid. Each comparison is below, at or above zero for an
// ascending sort; the grid shows the greatest first.
VELMORA_ENUM(AllHeroesCellSortingTypes, Default = 0, Text = 1, Upgrade = 2, TextAndIcon = 3);

// A sort value as a cell shows it. Two values: the class's name and icon for `TextAndIcon`, the hero points and the
// upgrade points for `Upgrade`.
struct SortValueDisplay {
  AllHeroesCellSortingTypes type = AllHeroesCellSortingTypes::Default;
  std::string text;
  std::string firstValue;
  std::string secondValue;
  engine::SpriteRef icon;
};

namespace AllHeroesSorting {

inline constexpr char FILTER_ALL_FACTIONS[] = "All Factions";
inline constexpr char FILTER_ALL_CLASSES[] = "All Classes";
inline constexpr char FILTER_RANKS[] = "All Ranks";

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

// What a cell shows under that order in place of the hero's name: "{0} HP" by health, the class's name and icon by
// class, the hero points and upgrade points to spend by upgrades; the name for the others.
SortValueDisplay SortDisplay(int32_t sortIndex, const Character& hero);

// One choice of the status filter. `Init` lets every hero pass; map ids, when there are any, only those assigned on
// one of those maps.
struct StatusFilterData {
  std::string title;
  CharacterWorldStatus status{};
  std::vector<int32_t> mapIds;
};
// Every hero first, then the places a hero can be busy in.
const std::vector<StatusFilterData>& StatusFilterList();

// What the bar lets through. The defaults let every hero pass.
struct Filter {
  std::optional<CharacterFaction> faction;
  // -1 for every class.
  int32_t classId = -1;
  // One kind of hero only, by its class name; empty for every kind.
  std::string type;
  bool ascending = false;
  CharacterWorldStatus status{};
  std::vector<int32_t> mapIds;
  // -1 for every rank.
  int32_t rank = -1;

  bool ShouldShowCharacter(const Character& hero) const;
};

// The heroes that pass the filter, greatest first by that order unless it is ascending. Power and explore speed are
// precalculated here, as those orders need.
std::vector<Ref<Character>> SortAndFilter(std::span<const Ref<Character>> heroes, int32_t sortIndex,
                                          const Filter& filter);

}  // namespace AllHeroesSorting

VELMORA_ENUM(PrecalculateSortCriteria, None = 0, Power = 1, MovementCooldown = 2);

// Filters and sorts a roster for a hero grid. The chosen heroes come first, sorted among themselves, whether or not
// they pass; the count is of those that pass, chosen ones included. One list is kept between calls.
class AllHeroesVisualsSorter {
 public:
  using Comparison = std::function<int(const Character&, const Character&)>;
  using Predicate = std::function<bool(const Character&)>;

  // Fills `result` and gives the count. Should a comparison or a predicate throw, every hero is given unsorted.
  int32_t SortHeroes(std::span<const Ref<Character>> allCharacters, std::span<const Ref<Character>> selectedCharacters,
                     const Predicate& shouldIncludePredicate, const Predicate& shouldShowPredicate,
                     const Comparison& comparison, bool shouldSortAscending,
                     PrecalculateSortCriteria precalculateSortCriteria, std::vector<Ref<Character>>& result);
  // The comparison itself ascending, turned round descending.
  static Comparison WrapComparison(Comparison sortComparison, bool shouldSortAscending);
  static PrecalculateSortCriteria CriteriaFor(int32_t sortIndex);

 private:
  std::vector<Ref<Character>> sortedSelected;
};

}  // namespace velmora
