/*
 * Helpers for map types that look up by key or, through a scan of the whole map, by value. The
 * searches by value copy keys out in the map's own iteration order, so with a hash map the first
 * match is not a fixed choice.
 */
#pragma once

#include <vector>

namespace velmora {
inline namespace DictionaryExtensionMethods {

template <class Map, class Supplier>
Map::mapped_type& ComputeIfMissing(Map& map, const typename Map::key_type& key, Supplier valueSupplier) {
  // The supplier runs only for a missing key, and before the insertion, so nothing is added if it
  // throws.
  if (!map.contains(key)) map.emplace(key, valueSupplier());
  return map.at(key);
}

template <class Map>
Map::mapped_type GetValueOrDefault(const Map& map, const typename Map::key_type& key,
                                   typename Map::mapped_type fallback = {}) {
  const auto found = map.find(key);
  // Unlike `ComputeIfMissing`, a miss adds nothing to the map.
  return found == map.end() ? fallback : found->second;
}

template <class Map>
std::vector<typename Map::key_type> KeysForValue(const Map& map, const typename Map::mapped_type& value) {
  std::vector<typename Map::key_type> keys;
  for (const auto& entry : map) {
    if (entry.second == value) keys.push_back(entry.first);
  }
  return keys;
}

// The first such key, or a default one.
template <class Map>
Map::key_type KeyForValue(const Map& map, const typename Map::mapped_type& value) {
  const auto keys = KeysForValue(map, value);
  return keys.empty() ? typename Map::key_type() : keys.front();
}

// Adds the entries whose keys are new; nothing is overwritten.
template <class Map, class... Others>
void MergeIn(Map& main, const Others&... others) {
  (main.insert(others.begin(), others.end()), ...);
}

}  // namespace DictionaryExtensionMethods
}  // namespace velmora
