#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora {

namespace detail {

// The positions 0 to `count` - 1 in sorted order, by a stable merge sort. It stays in bounds whatever `less` says.
std::vector<size_t> SortedOrder(size_t count, const std::function<bool(size_t, size_t)>& less);

}  // namespace detail

// The game's one sort. `compare` is either a less-than test that gives a bool, or a comparison that gives a number (or
// ordering) below, at or above zero. Equal items keep their order.
template <class T, class Compare = std::less<>>
void StableSort(std::vector<T>& list, Compare compare = {}) {
  const std::vector<size_t> order = detail::SortedOrder(list.size(), [&](size_t a, size_t b) {
    const auto result = std::invoke(compare, std::as_const(list[a]), std::as_const(list[b]));
    if constexpr (std::is_same_v<decltype(result), const bool>) {
      return result;
    } else {
      return result < 0;
    }
  });
  std::vector<T> sorted;
  sorted.reserve(list.size());
  for (const size_t index : order) sorted.push_back(std::move(list[index]));
  std::move(sorted.begin(), sorted.end(), list.begin());
}

// `key` is a lambda or a pointer to a member; a `std::tuple` sorts by several keys.
template <class T, class Key>
void SortBy(std::vector<T>& list, Key key) {
  StableSort(list, [&](const T& a, const T& b) -> bool { return std::invoke(key, a) < std::invoke(key, b); });
}

template <class T, class Key>
void SortByDescending(std::vector<T>& list, Key key) {
  StableSort(list, [&](const T& a, const T& b) -> bool { return std::invoke(key, b) < std::invoke(key, a); });
}

template <class T, class Key>
[[nodiscard]] std::vector<T> OrderBy(std::vector<T> list, Key key) {
  SortBy(list, key);
  return list;
}

template <class T, class Key>
[[nodiscard]] std::vector<T> OrderByDescending(std::vector<T> list, Key key) {
  SortByDescending(list, key);
  return list;
}

// -1, 0 or 1.
template <class T>
int CompareTo(const T& a, const T& b) {
  return a < b ? -1 : b < a ? 1 : 0;
}

}  // namespace velmora
