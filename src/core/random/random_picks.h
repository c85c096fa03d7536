#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/collections/list_functions.h"
#include "core/random/game_random.h"

namespace velmora {

namespace detail {
// -1, after a report, for an empty list.
int32_t PickIndex(int32_t count, int32_t fromFirst);
size_t PickWeightedIndex(const std::vector<int32_t>& weights);
}  // namespace detail

// Picks from lists, all drawn from `GameRandom`.
inline namespace ListExtensionMethods {

// One of the first `fromFirst` elements. An empty list is reported and gives a default element.
template <class List>
List::value_type RandomElement(const List& list, int32_t fromFirst = INT32_MAX) {
  const int32_t index = detail::PickIndex(Count(list), fromFirst);
  return index < 0 ? typename List::value_type() : list[index];
}

// Would silently mean "from the first one": use `TakeRandomElement`.
template <class List>
void RandomElement(const List& list, bool shouldRemove) = delete;

// Picks an element and removes the first one equal to it.
template <class T>
T TakeRandomElement(std::vector<T>& list) {
  const int32_t index = detail::PickIndex(Count(list), INT32_MAX);
  if (index < 0) return T();
  T picked = list[index];
  if constexpr (std::equality_comparable<T>) {
    RemoveFirst(list, picked);
  } else {
    list.erase(list.begin() + index);
  }
  return picked;
}

// Picks without putting back. Asking for all of the pool gives it in its own order, with no draw.
template <class T>
std::vector<T> RandomElements(std::vector<T> pool, int32_t count) {
  if (count >= Count(pool)) return pool;
  std::vector<T> picks;
  while (Count(picks) < count) picks.push_back(TakeRandomElement(pool));
  return picks;
}

// Picks a (value, weight) pair in proportion to its weight. Throws for an empty list.
template <class T>
std::pair<T, int32_t> RandomElementForWeights(const std::vector<std::pair<T, int32_t>>& list) {
  return list.at(detail::PickWeightedIndex(Select(list, &std::pair<T, int32_t>::second)));
}

template <class List>
void Shuffle(List& list) {
  for (int32_t count = Count(list); count > 1; --count) {
    std::swap(list[GameRandom::GetRandom().Next(count)], list[count - 1]);
  }
}

}  // namespace ListExtensionMethods
}  // namespace velmora
