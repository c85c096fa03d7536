#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmora {

// A map of bounded size that evicts the entry least recently set or found.
template <class Key, class Value>
class LruCache {
 public:
  using Discard = std::function<void(const Key&, Value&)>;

  // `onDiscardedAction` sees every entry that is evicted or cleared, but not a value that is replaced.
  explicit LruCache(int32_t maxLength, Discard onDiscardedAction = nullptr)
      : maxLength(maxLength), onDiscardedAction(std::move(onDiscardedAction)) {}
  LruCache(const LruCache&) = delete;
  LruCache& operator=(const LruCache&) = delete;

  void Set(const Key& key, Value value) {
    if (Value* present = TryGet(key)) {
      *present = std::move(value);
      return;
    }
    if (maxLength < 1) return;
    if (UsedCacheSize() < maxLength) {
      entries.emplace_front(key, std::move(value));
    } else {
      auto& oldest = entries.back();
      if (onDiscardedAction) onDiscardedAction(oldest.first, oldest.second);
      keyToNode.erase(oldest.first);
      oldest = {key, std::move(value)};
      entries.splice(entries.begin(), entries, std::prev(entries.end()));
    }
    keyToNode[key] = entries.begin();
  }

  // Null when absent. The pointer is good until the next `Set` or `Clear`.
  Value* TryGet(const Key& key) {
    const auto found = keyToNode.find(key);
    if (found == keyToNode.end()) return nullptr;
    entries.splice(entries.begin(), entries, found->second);
    return &found->second->second;
  }

  void Clear() {
    keyToNode.clear();
    for (auto& [key, value] : std::exchange(entries, {})) {
      if (onDiscardedAction) onDiscardedAction(key, value);
    }
  }

  // Most recent first.
  std::vector<Key> Keys() const {
    std::vector<Key> keys;
    for (const auto& entry : entries) keys.push_back(entry.first);
    return keys;
  }

  std::vector<Value> Values() const {
    std::vector<Value> values;
    for (const auto& entry : entries) values.push_back(entry.second);
    return values;
  }

  int32_t UsedCacheSize() const { return static_cast<int32_t>(entries.size()); }

 private:
  using Entries = std::list<std::pair<Key, Value>>;

  Entries entries;
  std::unordered_map<Key, typename Entries::iterator> keyToNode;
  int32_t maxLength;
  Discard onDiscardedAction;
};

}  // namespace velmora
