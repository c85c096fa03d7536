#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/collections/sort.h"
#include "core/runtime/type_id.h"
#include "core/text/enum.h"

namespace velmora {

namespace detail {
void ReportIndexOutOfBounds(TypeId element, int64_t index, std::string_view message);
}

// Functions on lists. None fails for a missing element: it gives a default one (an empty `Ref`, a zero). Predicates
// and selectors are lambdas or pointers to members.
inline namespace ListExtensionMethods {

template <class List>
int32_t Count(const List& list) {
  return static_cast<int32_t>(std::size(list));
}

template <class List, class Predicate>
int32_t Count(const List& list, Predicate predicate) {
  int32_t count = 0;
  for (const auto& item : list) count += static_cast<bool>(std::invoke(predicate, item));
  return count;
}

// -1 when there is none.
template <class List, class Predicate>
int32_t FindIndex(const List& list, Predicate predicate) {
  int32_t index = 0;
  for (const auto& item : list) {
    if (std::invoke(predicate, item)) return index;
    ++index;
  }
  return -1;
}

template <class List, class Value>
int32_t IndexOf(const List& list, const Value& value) {
  return FindIndex(list, [&](const auto& item) { return item == value; });
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
  return IndexOf(list, value) >= 0;
}

template <class List, class Predicate>
bool Exists(const List& list, Predicate predicate) {
  return FindIndex(list, predicate) >= 0;
}

template <class List, class Predicate>
bool All(const List& list, Predicate predicate) {
  return !Exists(list, [&](const auto& item) { return !std::invoke(predicate, item); });
}

template <class List, class Predicate>
List::value_type Find(const List& list, Predicate predicate) {
  const int32_t index = FindIndex(list, predicate);
  return index < 0 ? typename List::value_type() : *std::next(list.begin(), index);
}

// For lists of values: the element itself, or null. Do not keep the pointer.
template <class List, class Predicate>
auto* FindPointer(List& list, Predicate predicate) {
  const int32_t index = FindIndex(list, predicate);
  return index < 0 ? nullptr : &*std::next(list.begin(), index);
}

template <class List, class Predicate>
std::vector<typename List::value_type> Where(const List& list, Predicate predicate) {
  std::vector<typename List::value_type> matches;
  for (const auto& item : list) {
    if (std::invoke(predicate, item)) matches.push_back(item);
  }
  return matches;
}

template <class List, class Selector>
auto Select(const List& list, Selector selector) {
  std::vector<std::remove_cvref_t<decltype(std::invoke(selector, *std::begin(list)))>> results;
  for (const auto& item : list) results.push_back(std::invoke(selector, item));
  return results;
}

template <class T>
std::vector<T> Take(const std::vector<T>& list, int32_t count) {
  return {list.begin(), list.begin() + std::clamp(count, 0, Count(list))};
}

// Keeps the first of equal elements.
template <class T>
std::vector<T> Distinct(const std::vector<T>& list) {
  std::vector<T> distinct;
  for (const T& item : list) {
    if (!Contains(distinct, item)) distinct.push_back(item);
  }
  return distinct;
}

template <class T, class List>
void AddRange(std::vector<T>& list, const List& more) {
  list.insert(list.end(), std::begin(more), std::end(more));
}

// Removes the first equal element, and returns whether there was one.
template <class T, class Value>
bool RemoveFirst(std::vector<T>& list, const Value& value) {
  const int32_t index = IndexOf(list, value);
  if (index >= 0) list.erase(list.begin() + index);
  return index >= 0;
}

template <class List>
bool HasIndex(const List& list, int64_t index) {
  return index >= 0 && index < Count(list);
}

// Reports an index outside the list.
template <class List>
List::value_type TryGetAtIndex(const List& list, int64_t index, std::string_view errorMessage = "") {
  if (HasIndex(list, index)) return list[index];
  detail::ReportIndexOutOfBounds(TypeOf<typename List::value_type>(), index, errorMessage);
  return {};
}

// Takes the last match out of its slot, which stays in the list, empty.
template <class T, class Predicate, class Transformer = std::identity>
auto ReturnFirstAndNullify(std::vector<T>& list, Predicate predicate, Transformer transformer = {}) {
  using Transformed = std::remove_cvref_t<std::invoke_result_t<Transformer, T>>;
  for (auto item = list.rbegin(); item != list.rend(); ++item) {
    if (std::invoke(predicate, *item)) return Transformed(std::invoke(transformer, std::exchange(*item, T())));
  }
  return Transformed();
}

// Removes every match and returns them, the last first.
template <class T, class Predicate, class Transformer = std::identity>
auto RemoveAndReturn(std::vector<T>& list, Predicate predicate, Transformer transformer = {}) {
  std::vector<std::remove_cvref_t<std::invoke_result_t<Transformer, T&>>> removed;
  for (int32_t index = Count(list) - 1; index >= 0; --index) {
    if (!std::invoke(predicate, list[index])) continue;
    removed.push_back(std::invoke(transformer, list[index]));
    list.erase(list.begin() + index);
  }
  return removed;
}

// Covers `amount` with the largest items that still fit, in at most `sameItemLimit` picks altogether.
template <class T>
std::vector<T> AllocateItemsBySum(std::vector<std::pair<T, int32_t>> items, int32_t amount, int32_t sameItemLimit) {
  SortBy(items, &std::pair<T, int32_t>::second);
  std::vector<T> picked;
  while (amount > 0 && !items.empty() && Count(picked) < sameItemLimit) {
    if (items.back().second > amount) {
      items.pop_back();
      continue;
    }
    picked.push_back(items.back().first);
    amount -= items.back().second;
  }
  return picked;
}

// Divides each number by the sum. A sum of 0 is reported and leaves the numbers as they are.
std::vector<float> Normalize(std::vector<float> list);

template <class List, class Selector = std::identity>
auto Sum(const List& list, Selector selector = {}) {
  std::remove_cvref_t<decltype(std::invoke(selector, *std::begin(list)))> sum{};
  for (const auto& item : list) sum += std::invoke(selector, item);
  return sum;
}

template <class List>
List::value_type Min(const List& list) {
  return list.empty() ? typename List::value_type() : *std::min_element(list.begin(), list.end());
}

template <class List>
List::value_type Max(const List& list) {
  return list.empty() ? typename List::value_type() : *std::max_element(list.begin(), list.end());
}

// The first element with the greatest field. An empty list is reported.
template <class T, class Field, class Less = std::less<>>
T MaxBy(const std::vector<T>& list, Field field, Less less = {}) {
  T best = TryGetAtIndex(list, 0);
  for (const T& item : list) {
    static_assert(std::is_same_v<decltype(less(std::invoke(field, best), std::invoke(field, item))), bool>);
    if (less(std::invoke(field, best), std::invoke(field, item))) best = item;
  }
  return best;
}

template <class T, class Field>
T MinBy(const std::vector<T>& list, Field field) {
  return MaxBy(list, field, std::greater<>());
}

template <class T>
std::vector<T> ReverseAndReturn(const std::vector<T>& list) {
  return {list.rbegin(), list.rend()};
}

// Appends `create(value)` for each value of the enumeration, ascending, that is the key of no item yet.
template <class T, class Key, class Create>
void FillEnumValues(std::vector<T>& list, Key key, Create create) {
  const auto present = Select(list, key);
  auto values = Distinct(EnumValues<typename decltype(present)::value_type>());
  StableSort(values);
  for (const auto value : values) {
    if (!Contains(present, value)) list.push_back(create(value));
  }
}

}  // namespace ListExtensionMethods

inline namespace GeneralExtensionMethods {

template <class T, class... Values>
bool IsContainedIn(const T& value, const Values&... values) {
  return ((value == values) || ...);
}

// Whether `num` is one of the `count` whole numbers from `min` on. Throws for an impossible range.
bool IsInRange(int32_t num, int32_t min, int32_t count);

}  // namespace GeneralExtensionMethods
}  // namespace velmora
