/*
 * Supplies the choices of the status filter and builds the ordered hero list for a grid.
 * SortHeroes filters the roster, has the sort values it is asked for calculated ahead, sorts the
 * heroes that are not chosen, and puts the chosen ones in front as a group sorted by the same
 * comparison. A standard exception on the way is logged and answered with the whole roster.
 */
#include "screens/ui/heroes_grid/all_heroes_sorting.h"

#include <algorithm>
#include <stdexcept>

#include "core/log/error_report_wrapper.h"
#include "core/log/log.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/party/hero_order.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {
namespace AllHeroesSorting {

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<StatusFilterData>& StatusFilterList() {
  using enum CharacterWorldStatus;
  static const std::vector<StatusFilterData> list{
      {"All", Init, {}},
      {"Party", Party, {}},
      {"Reserves", Reserves, {}},
      {"Mining", Mining, {}},
      {"Exploring", Exploring, {}},
      {"Arena", DedOvoArena, {}},
      {"Training", TrainingGrounds, {}},
  };
  return list;
}

}  // namespace AllHeroesSorting

namespace {

void Precalculate(Character& hero, PrecalculateSortCriteria criteria) {
  if (criteria == PrecalculateSortCriteria::Power) hero.PrecalculatePower();
  if (criteria == PrecalculateSortCriteria::MovementCooldown) hero.PrecalculateOneDistanceMovementCoolDown();
}

}  // namespace

// Negating the result keeps ties at 0 in both directions, so descending is still a valid strict
// order for the sort. Negating a "less than" instead would put equal heroes before each other.
AllHeroesVisualsSorter::Comparison AllHeroesVisualsSorter::WrapComparison(Comparison sortComparison,
                                                                          bool shouldSortAscending) {
  if (shouldSortAscending) return sortComparison;
  return [compare = std::move(sortComparison)](const Character& a, const Character& b) { return -compare(a, b); };
}

int32_t AllHeroesVisualsSorter::SortHeroes(std::span<const Ref<Character>> allCharacters,
                                           std::span<const Ref<Character>> selectedCharacters,
                                           const Predicate& shouldIncludePredicate,
                                           const Predicate& shouldShowPredicate, const Comparison& comparison,
                                           bool shouldSortAscending, PrecalculateSortCriteria precalculateSortCriteria,
                                           std::vector<Ref<Character>>& result) {
  result.clear();
  try {
    const auto isSelected = [&](const Character& hero) {
      return std::ranges::any_of(selectedCharacters, [&](const Ref<Character>& selected) {
        return selected.Get() == &hero || selected->SerialId() == hero.SerialId();
      });
    };
    int32_t count = 0;
    for (const Ref<Character>& hero : allCharacters) {
      // An empty predicate lets each hero pass.
      if (shouldIncludePredicate && !shouldIncludePredicate(*hero)) continue;
      if (shouldShowPredicate && !shouldShowPredicate(*hero)) continue;
      // Counted before the chosen heroes are skipped. With A, B and C, where B is chosen and C
      // fails the filter, the count is 2 and the result is B, A.
      ++count;
      if (isSelected(*hero)) continue;
      // Done once for each listed hero ahead of the sort, which may compare the same hero many
      // times.
      Precalculate(*hero, precalculateSortCriteria);
      result.push_back(hero);
    }
    const Comparison wrapped = WrapComparison(comparison, shouldSortAscending);
    const auto before = [&wrapped](const Ref<Character>& a, const Ref<Character>& b) { return wrapped(*a, *b) < 0; };
    // This sort is not stable: heroes the comparison calls equal may come out in any order.
    std::ranges::sort(result, before);
    if (!selectedCharacters.empty()) {
      sortedSelected.clear();
      for (const Ref<Character>& selected : selectedCharacters) {
        // A chosen hero is looked up in the roster by serial id and the roster's object is listed.
        // One that is no longer in the roster is left out.
        const auto found = std::ranges::find_if(
            allCharacters, [&](const Ref<Character>& hero) { return hero->SerialId() == selected->SerialId(); });
        if (found == allCharacters.end()) continue;
        Precalculate(**found, precalculateSortCriteria);
        sortedSelected.push_back(*found);
      }
      std::ranges::sort(sortedSelected, before);
      result.insert(result.begin(), sortedSelected.begin(), sortedSelected.end());
      // Lets go of the heroes, while the vector keeps its capacity for the next call.
      sortedSelected.clear();
    }
    return count;
  } catch (const std::exception& failure) {
    ErrorReportWrapper::Breadcrumb(failure.what());
    ErrorReportWrapper::Breadcrumb(Log::CurrentStackTrace());
    VortisanLogger::LogReportedError("Exception while sorting, see breadcrumbs");
    // The result may be half filled or half sorted at this point, so it is replaced as a whole.
    // The count returned is then the size of the roster, with no filter applied.
    result.assign(allCharacters.begin(), allCharacters.end());
    return static_cast<int32_t>(result.size());
  }
}

}  // namespace velmora
