#pragma once

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

namespace velmora {

// A hash map that iterates in insertion order. Iterators give const pairs: change a value through `map[key]`,
// `map.at(key)` or `iterator.value()`.
template <class Key, class Value, class Hash = std::hash<Key>>
using OrderedMap = tsl::ordered_map<Key, Value, Hash>;

template <class Key, class Hash = std::hash<Key>>
using OrderedSet = tsl::ordered_set<Key, Hash>;

}  // namespace velmora
