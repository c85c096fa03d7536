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

// How a hero cell shows the value that the grid is sorted by.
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

// One choice of the status filter. `Init` lets every hero pass; map ids, when there are any, only those assigned on
// one of those maps.
struct StatusFilterData {
  std::string title;
  CharacterWorldStatus status{};
  std::vector<int32_t> mapIds;
};
// Every hero first, then the places a hero can be busy in.
const std::vector<StatusFilterData>& StatusFilterList();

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

 private:
  std::vector<Ref<Character>> sortedSelected;
};

}  // namespace velmora
