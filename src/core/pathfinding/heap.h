#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/collections/list_functions.h"

namespace velmora {

// A list kept sorted by binary-search insertion, whose greatest element is popped. Where a new element lands among
// those that compare equal decides which of two equally short paths a search finds, so it must not change.
template <class T>
class Heap {
 public:
  using Comparer = std::function<int(const T&, const T&)>;
  using Equality = std::function<bool(const T&, const T&)>;

  explicit Heap(Comparer comparer = CompareTo<T>, Equality equals = std::equal_to<T>())
      : comparer(std::move(comparer)), equals(std::move(equals)) {}

  // The position it was put at, or -1 for a duplicate that is refused.
  int32_t Add(T element) {
    const int32_t found = IndexOf(element);
    if (found >= 0 && !addDuplicates) return -1;
    const int32_t position = found < 0 ? ~found : found;
    list.insert(list.begin() + position, std::move(element));
    return position;
  }

  T Pop() {
    if (list.empty()) throw std::logic_error("The heap is empty.");
    T greatest = std::move(list.back());
    list.pop_back();
    return greatest;
  }

  // The position of an element that compares equal, or the complement of where one would go.
  int32_t IndexOf(const T& element) const {
    int32_t low = 0;
    for (int32_t high = Count() - 1; low <= high;) {
      int32_t middle = low + (high - low) / 2;
      const int order = comparer(list[middle], element);
      if (order == 0) {
        while (middle > 0 && equals(list[middle - 1], element)) --middle;
        return middle;
      }
      if (order < 0) {
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    return ~low;
  }

  bool Contains(const T& element) const { return IndexOf(element) >= 0; }

  // The first position whose element equals this one, whatever their order; or -1.
  int32_t IndexOfEqual(const T& element) const {
    return FindIndex(list, [&](const T& other) { return equals(element, other); });
  }

  bool Remove(const T& value) {
    const int32_t index = IndexOfEqual(value);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }

  void RemoveAt(int32_t index) { list.erase(list.begin() + Checked(index)); }

  // Keeps the last of each run of elements that compare equal.
  void RemoveDuplicates() {
    for (int32_t index = Count() - 2; index >= 0; --index) {
      if (comparer(list[index], list[index + 1]) == 0) RemoveAt(index);
    }
  }

  // Keeps the first `countToKeep` elements that compare equal to the value.
  void LimitOccurrences(T value, int32_t countToKeep) {
    std::erase_if(list, [&](const T& element) { return comparer(element, value) == 0 && countToKeep-- <= 0; });
  }

  void SetAddDuplicates(bool allowed) { addDuplicates = allowed; }
  void Clear() { list.clear(); }
  int32_t Count() const { return static_cast<int32_t>(list.size()); }
  const T& operator[](int32_t index) const { return list[Checked(index)]; }
  // From least to greatest.
  const std::vector<T>& Elements() const { return list; }

 private:
  int32_t Checked(int32_t index) const {
    if (!HasIndex(list, index)) throw std::out_of_range("Index is less than zero or Index is greater than Count.");
    return index;
  }

  std::vector<T> list;
  Comparer comparer;
  Equality equals;
  bool addDuplicates = true;
};

}  // namespace velmora
