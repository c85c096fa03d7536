/*
 * Orders and filters heroes for a grid by a sort index, which is a position in the title list.
 * Compare turns the index into a three-way comparison, CriteriaFor names the value to work out
 * beforehand for it, and SortDisplay gives what a cell shows. SortHeroes filters, precalculates,
 * sorts with the comparison turned round for descending, and puts the chosen heroes in front;
 * SortAndFilter is the same path without chosen heroes. The title list, the index constants and
 * the cases of Compare must change together.
 */
#include "screens/heroes/list/all_heroes_sorting.h"

#include <fmt/format.h>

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

namespace {

template <class T>
int Ascending(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

int Standard(const Character& a, const Character& b) { return HeroOrder::StandardComparison(a, b); }

// Breaks ties with the standard order, because std::ranges::sort does not keep equal heroes in the
// order they came in.
int ThenStandard(int result, const Character& a, const Character& b) { return result != 0 ? result : Standard(a, b); }

int CompareCharacterClass(const Character& a, const Character& b) {
  return Ascending(GetCharacterClassSortValue(a.ClassId()), GetCharacterClassSortValue(b.ClassId()));
}

// The last step compares power, which is why CriteriaFor asks for precalculated power under this
// order too.
int RarityComparison(const Character& a, const Character& b) {
  if (a.Rarity() != b.Rarity()) return CompareToRarity(a.Rarity(), b.Rarity());
  if (a.ClassId() != b.ClassId()) return CompareCharacterClass(a, b);
  return HeroOrder::PowerComparison(a, b);
}

int TypeComparison(const Character& a, const Character& b) {
  if (a.Rarity() != b.Rarity()) return CompareToRarity(a.Rarity(), b.Rarity());
  if (a.CharClass() != b.CharClass()) return a.CharClass().compare(b.CharClass()) < 0 ? -1 : 1;
  return Standard(a, b);
}

int ClassComparison(const Character& a, const Character& b) {
  if (a.ClassId() != b.ClassId()) return CompareCharacterClass(a, b);
  if (a.Rarity() == b.Rarity()) return Standard(a, b);
  return CompareToRarity(a.Rarity(), b.Rarity());
}

}  // namespace

// A title's position is its sort index: "Power" stands at 3, the value of SORT_BY_POWER_INDEX.
// Inserting or moving a title shifts the indices that Compare switches on.
const std::vector<std::string>& SortTitles() {
  static const std::vector<std::string> titles{"Recents", "Rarity", "Status", "Power",  "Explore SPD", "Type",
                                               "Class",   "Level",  "Rank",   "Health", "Upgrades"};
  return titles;
}

// Ascending, the class ids come as 5, 1, 4, 3. A throw from here during a sort is caught by
// SortHeroes, which then gives the unsorted roster.
int32_t GetCharacterClassSortValue(int32_t classId) {
  switch (classId) {
    case 1:
      return 1;
    case 3:
      return 3;
    case 4:
      return 2;
    case 5:
      return 0;
    default:
      throw std::out_of_range(fmt::format("No sort value for the hero class {0}", classId));
  }
}

int Compare(int32_t sortIndex, const Character& a, const Character& b) {
  switch (sortIndex) {
    case 0:
      return ThenStandard(Ascending(a.recentTime, b.recentTime), a, b);
    case SORT_BY_RARITY_INDEX:
      return RarityComparison(a, b);
    case 2:
      return Standard(a, b);
    case SORT_BY_POWER_INDEX:
      return HeroOrder::PowerComparison(a, b);
    // With cooldowns of 2 for `a` and 3 for `b`, the swapped call compares 3 with 2 and gives 1,
    // so `a` leads a descending grid.
    case SORT_BY_EXPLORE_SPEED_INDEX:
      // A shorter step is a faster hero, and counts as greater.
      return ThenStandard(Ascending(b.precalculatedMovementCooldown, a.precalculatedMovementCooldown), a, b);
    case 5:
      return TypeComparison(a, b);
    case SORT_BY_CLASS_INDEX:
      return ClassComparison(a, b);
    case 7:
      return ThenStandard(Ascending(a.Level(), b.Level()), a, b);
    case 8:
      return ThenStandard(Ascending(a.Rank(), b.Rank()), a, b);
    case SORT_BY_HEALTH_INDEX:
      return ThenStandard(Ascending(a.CurrHealth(), b.CurrHealth()), a, b);
    case SORT_BY_UPGRADES_INDEX:
      // Both kinds of points are added up: a hero with 2 and 3 ties with one that has 5 and 0, and
      // the standard order decides.
      return ThenStandard(Ascending(a.UpgradePoints() + a.HeroPoints(), b.UpgradePoints() + b.HeroPoints()), a, b);
    default:
      return Standard(a, b);
  }
}

SortValueDisplay SortDisplay(int32_t sortIndex, const Character& hero) {
  using enum AllHeroesCellSortingTypes;
  switch (sortIndex) {
    case SORT_BY_CLASS_INDEX:
      return {.type = TextAndIcon,
              .firstValue = hero.ClassInfo().name,
              .icon = PrefabeStoreManager::Instance().characterClasses.At(hero.ClassId())};
    case SORT_BY_HEALTH_INDEX:
      return {.type = Text, .text = Format("{0} HP", hero.CurrHealth())};
    case SORT_BY_UPGRADES_INDEX:
      return {.type = Upgrade,
              .firstValue = Format("{0}", hero.HeroPoints()),
              .secondValue = Format("{0}", hero.UpgradePoints())};
    default:
      return {};
  }
}

const std::vector<StatusFilterData>& StatusFilterList() {
  using enum CharacterWorldStatus;
  // The first entry must stay the one that lets every hero pass: the grid resets to index 0 and
  // takes it for the default. The others are reached by position as well.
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

// All the conditions that are set must hold. Map ids count only together with a status, since
// `Init` skips both tests.
bool Filter::ShouldShowCharacter(const Character& hero) const {
  if (status != CharacterWorldStatus::Init) {
    if (hero.Status() != status) return false;
    if (!mapIds.empty() && std::ranges::find(mapIds, hero.UniqueAssignmentLocation().mapID) == mapIds.end()) {
      return false;
    }
  }
  if (classId >= 0 && hero.ClassId() != classId) return false;
  if (!type.empty() && hero.CharClass() != type) return false;
  if (faction && hero.Faction() != *faction) return false;
  // Only -1 means every rank here, whereas any negative class id means every class. A rank of 0
  // would let only heroes of rank 0 pass.
  return rank == -1 || hero.Rank() == rank;
}

std::vector<Ref<Character>> SortAndFilter(std::span<const Ref<Character>> heroes, int32_t sortIndex,
                                          const Filter& filter) {
  AllHeroesVisualsSorter sorter;
  std::vector<Ref<Character>> shown;
  sorter.SortHeroes(
      heroes, {}, {}, [&filter](const Character& hero) { return filter.ShouldShowCharacter(hero); },
      [sortIndex](const Character& a, const Character& b) { return Compare(sortIndex, a, b); }, filter.ascending,
      AllHeroesVisualsSorter::CriteriaFor(sortIndex), shown);
  return shown;
}

}  // namespace AllHeroesSorting

namespace {

void Precalculate(Character& hero, PrecalculateSortCriteria criteria) {
  if (criteria == PrecalculateSortCriteria::Power) hero.PrecalculatePower();
  if (criteria == PrecalculateSortCriteria::MovementCooldown) hero.PrecalculateOneDistanceMovementCoolDown();
}

}  // namespace

PrecalculateSortCriteria AllHeroesVisualsSorter::CriteriaFor(int32_t sortIndex) {
  using namespace AllHeroesSorting;
  if (sortIndex == SORT_BY_POWER_INDEX || sortIndex == SORT_BY_RARITY_INDEX) return PrecalculateSortCriteria::Power;
  if (sortIndex == SORT_BY_EXPLORE_SPEED_INDEX) return PrecalculateSortCriteria::MovementCooldown;
  return PrecalculateSortCriteria::None;
}

AllHeroesVisualsSorter::Comparison AllHeroesVisualsSorter::WrapComparison(Comparison sortComparison,
                                                                          bool shouldSortAscending) {
  if (shouldSortAscending) return sortComparison;
  // Only the sign turns, so ties stay ties, and the tie-breaking order is reversed along with the
  // main one.
  return [compare = std::move(sortComparison)](const Character& a, const Character& b) { return -compare(a, b); };
}

// `result` is cleared first, so it must not be the storage behind either span. With 10 heroes, 6
// of them passing, and 2 chosen of which one passes, the count is 6 while `result` holds 5 + 2 =
// 7.
int32_t AllHeroesVisualsSorter::SortHeroes(std::span<const Ref<Character>> allCharacters,
                                           std::span<const Ref<Character>> selectedCharacters,
                                           const Predicate& shouldIncludePredicate,
                                           const Predicate& shouldShowPredicate, const Comparison& comparison,
                                           bool shouldSortAscending, PrecalculateSortCriteria precalculateSortCriteria,
                                           std::vector<Ref<Character>>& result) {
  result.clear();
  try {
    // Matched by serial id as well as by address, so a chosen hero held as another object is still
    // left out of the main part and not listed twice.
    const auto isSelected = [&](const Character& hero) {
      return std::ranges::any_of(selectedCharacters, [&](const Ref<Character>& selected) {
        return selected.Get() == &hero || selected->SerialId() == hero.SerialId();
      });
    };
    int32_t count = 0;
    for (const Ref<Character>& hero : allCharacters) {
      if (shouldIncludePredicate && !shouldIncludePredicate(*hero)) continue;
      if (shouldShowPredicate && !shouldShowPredicate(*hero)) continue;
      ++count;
      if (isSelected(*hero)) continue;
      // Done before the sort, once for a hero, as a comparison meets the same hero many times.
      // Heroes that were filtered out are spared the work.
      Precalculate(*hero, precalculateSortCriteria);
      result.push_back(hero);
    }
    const Comparison wrapped = WrapComparison(comparison, shouldSortAscending);
    const auto before = [&wrapped](const Ref<Character>& a, const Ref<Character>& b) { return wrapped(*a, *b) < 0; };
    std::ranges::sort(result, before);
    if (!selectedCharacters.empty()) {
      sortedSelected.clear();
      for (const Ref<Character>& selected : selectedCharacters) {
        const auto found = std::ranges::find_if(
            allCharacters, [&](const Ref<Character>& hero) { return hero->SerialId() == selected->SerialId(); });
        // A chosen hero that is not in the roster is dropped; for the others the roster's own
        // object is listed.
        if (found == allCharacters.end()) continue;
        Precalculate(**found, precalculateSortCriteria);
        sortedSelected.push_back(*found);
      }
      std::ranges::sort(sortedSelected, before);
      result.insert(result.begin(), sortedSelected.begin(), sortedSelected.end());
      sortedSelected.clear();
    }
    return count;
  } catch (const std::exception& failure) {
    ErrorReportWrapper::Breadcrumb(failure.what());
    ErrorReportWrapper::Breadcrumb(Log::CurrentStackTrace());
    VortisanLogger::LogReportedError("Exception while sorting, see breadcrumbs");
    // Replaces whatever was half built. The filter is not applied and the chosen heroes are not
    // moved to the front, but the count still matches the list.
    result.assign(allCharacters.begin(), allCharacters.end());
    return static_cast<int32_t>(result.size());
  }
}

}  // namespace velmora
