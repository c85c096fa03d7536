/*
 * Keeps a hash map from key to a vector of copies, running the selector again on each add and
 * removal. An element is therefore found for removal only while its selector still gives the key
 * it was filed under.
 */
#pragma once

#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora {

// Groups elements by a key that is read from them, each group in the order of adding.
template <class Key, class Element>
class EasyLookup {
 public:
  explicit EasyLookup(std::function<Key(const Element&)> keySelector) : keySelector(std::move(keySelector)) {}

  EasyLookup& Set(const std::vector<Element>& list) {
    // `Set` replaces the former contents instead of adding to them.
    dictionary.clear();
    for (const Element& element : list) Add(element);
    return *this;
  }

  void Add(const Element& toAdd) { dictionary[keySelector(toAdd)].push_back(toAdd); }

  // Removes every equal element.
  void Remove(Element toRemove) {
    const auto group = dictionary.find(keySelector(toRemove));
    if (group == dictionary.end()) return;
    std::erase(group->second, toRemove);
    // Without this, `ContainsKey` would still say yes and `Get` would call `front()` on an empty
    // vector.
    if (group->second.empty()) dictionary.erase(group);
  }

  bool ContainsKey(const Key& key) const { return dictionary.contains(key); }

  std::vector<Element> GetAll(const Key& key) const {
    const auto group = dictionary.find(key);
    return group == dictionary.end() ? std::vector<Element>() : group->second;
  }

  // The group's first element, or a default one.
  Element Get(const Key& key) const {
    const auto group = dictionary.find(key);
    return group == dictionary.end() ? Element() : group->second.front();
  }

 private:
  std::function<Key(const Element&)> keySelector;
  std::unordered_map<Key, std::vector<Element>> dictionary;
};

template <class Element, class Selector>
auto ToEasyLookup(const std::vector<Element>& list, Selector keySelector) {
  // A selector that returns `const std::string&` gives a `std::string` key, not a reference.
  EasyLookup<std::remove_cvref_t<std::invoke_result_t<Selector, const Element&>>, Element> lookup(keySelector);
  lookup.Set(list);
  return lookup;
}

}  // namespace velmora
