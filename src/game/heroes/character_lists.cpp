/*
 * Counts and ranks groups of heroes by asking each hero for its own state, so an empty group gives
 * zero for the counts and the power sum.
 */
#include "game/heroes/character_lists.h"

#include <algorithm>

#include "core/collections/sort.h"
#include "game/heroes/character.h"

namespace velmora {

int32_t GetHeroesAliveCount(std::span<const Ref<Character>> heroes) {
  return static_cast<int32_t>(std::ranges::count_if(heroes, [](const auto& hero) { return hero->IsAlive(); }));
}

int32_t GetHeroesDeadCount(std::span<const Ref<Character>> heroes) {
  return static_cast<int32_t>(heroes.size()) - GetHeroesAliveCount(heroes);
}

int32_t GetPartyPower(std::span<const Ref<Character>> heroes) {
  int32_t power = 0;
  for (const auto& hero : heroes) power += hero->Power();
  return power;
}

void SortByPower(std::vector<Ref<Character>>& heroes) {
  // Power is worked out once per hero, and the comparisons then read the stored number; equal
  // heroes keep their order.
  for (const auto& hero : heroes) hero->PrecalculatePower();
  StableSort(heroes, [](const auto& a, const auto& b) { return a->precalculatedPower > b->precalculatedPower; });
}

}  // namespace velmora
