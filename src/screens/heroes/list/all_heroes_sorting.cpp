#include "screens/heroes/list/all_heroes_sorting.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/collections/sort.h"
#include "core/text/format.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/character.h"
#include "game/party/hero_order.h"

namespace velmora::AllHeroesSorting {

namespace {

template <class T>
int Ascending(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

int Standard(const Character& a, const Character& b) { return HeroOrder::StandardComparison(a, b); }

int ThenStandard(int result, const Character& a, const Character& b) { return result != 0 ? result : Standard(a, b); }

int CompareCharacterClass(const Character& a, const Character& b) {
  return Ascending(GetCharacterClassSortValue(a.ClassId()), GetCharacterClassSortValue(b.ClassId()));
}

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

const std::vector<std::string>& SortTitles() {
  static const std::vector<std::string> titles{"Recents", "Rarity", "Status", "Power",  "Explore SPD", "Type",
                                               "Class",   "Level",  "Rank",   "Health", "Upgrades"};
  return titles;
}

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
      return ThenStandard(Ascending(a.UpgradePoints() + a.HeroPoints(), b.UpgradePoints() + b.HeroPoints()), a, b);
    default:
      return Standard(a, b);
  }
}

std::string SortInfo(int32_t sortIndex, const Character& hero) {
  switch (sortIndex) {
    case SORT_BY_CLASS_INDEX:
      return hero.ClassInfo().name;
    case SORT_BY_HEALTH_INDEX:
      return Format("{0} HP", hero.CurrHealth());
    case SORT_BY_UPGRADES_INDEX:
      return Format("{0} + {1}", hero.HeroPoints(), hero.UpgradePoints());
    default:
      return {};
  }
}

std::vector<Ref<Character>> SortAndFilter(std::span<const Ref<Character>> heroes, int32_t sortIndex,
                                          const Filter& filter) {
  std::vector<Ref<Character>> shown;
  shown.reserve(heroes.size());
  for (const Ref<Character>& hero : heroes) {
    if (filter.faction && hero->Faction() != *filter.faction) continue;
    if (filter.classId >= 0 && hero->ClassId() != filter.classId) continue;
    if (!filter.type.empty() && hero->CharClass() != filter.type) continue;
    if (sortIndex == SORT_BY_POWER_INDEX || sortIndex == SORT_BY_RARITY_INDEX) hero->PrecalculatePower();
    if (sortIndex == SORT_BY_EXPLORE_SPEED_INDEX) hero->PrecalculateOneDistanceMovementCoolDown();
    shown.push_back(hero);
  }
  const int direction = filter.ascending ? -1 : 1;
  const auto before = [sortIndex, direction](const Ref<Character>& a, const Ref<Character>& b) {
    try {
      return Compare(sortIndex, *a, *b) * direction > 0;
    } catch (const std::out_of_range&) {
      // A hero of a class without a sort value falls back to the standard order.
      return Standard(*a, *b) * direction > 0;
    }
  };
  StableSort(shown, before);
  return shown;
}

}  // namespace velmora::AllHeroesSorting
