#pragma once

#include <algorithm>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

// A new object made by `T`'s copy constructor; empty for an empty one.
template <class T>
Ref<T> CopyOf(const Ref<T>& item) {
  return item ? MakeRef<T>(*item) : nullptr;
}

template <class T>
std::vector<Ref<T>> CopiesOf(const std::vector<Ref<T>>& items) {
  std::vector<Ref<T>> copies;
  copies.reserve(items.size());
  for (const Ref<T>& item : items) copies.push_back(CopyOf(item));
  return copies;
}

// The first item whose object satisfies `matches`, or empty.
template <class T, class Predicate>
Ref<T> FindRef(const std::vector<Ref<T>>& items, Predicate matches) {
  for (const Ref<T>& item : items) {
    if (item && matches(*item)) return item;
  }
  return nullptr;
}

// Compares the objects, where `==` on the lists would compare their identities.
template <class T>
bool HaveEqualValues(const std::vector<Ref<T>>& a, const std::vector<Ref<T>>& b) {
  return std::ranges::equal(a, b, [](const Ref<T>& x, const Ref<T>& y) { return x == y || (x && y && *x == *y); });
}

}  // namespace velmora
