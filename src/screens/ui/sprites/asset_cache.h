#pragma once

#include <map>

#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"

namespace velmora {

// The assets that one owner has asked for. A load takes a frame, and those who ask meanwhile share it.
template <class T>
class AssetCache : public Tracked {
 public:
  using Callback = std::function<void(const T&)>;

  // `load` gives the asset at an address, or an empty one after reporting why not.
  explicit AssetCache(std::function<T(const std::string&)> load) : load(std::move(load)) {}

  // Gives the load if this call started one.
  std::optional<Task<>> LoadAsset(const std::string& address, Callback onLoaded) {
    if (isDestroyed) VortisanLogger::LogWarning("Unable to call LoadAsset() after Destroy() was called.");
    if (isDestroyed || address.empty()) return std::nullopt;
    if (const auto known = loadedKeysToObjects.find(address); known != loadedKeysToObjects.end()) {
      if (onLoaded) onLoaded(T(known->second));
      return std::nullopt;
    }
    auto& waiting = currentlyLoadingKeys[address];
    waiting.push_back(std::move(onLoaded));
    return waiting.size() == 1 ? std::optional(Complete(address)) : std::nullopt;
  }

  void UnloadAssets(const std::function<bool(const T&)>& predicateToRemove) {
    std::erase_if(loadedKeysToObjects, [&](const auto& entry) { return predicateToRemove(entry.second); });
  }

  // Nobody is called back after this.
  void Destroy() {
    StopTasks();
    loadedKeysToObjects.clear();
    currentlyLoadingKeys.clear();
    isDestroyed = true;
  }

 private:
  Task<> Complete(std::string address) {
    co_await NextFrame();
    const auto waiting = std::move(currentlyLoadingKeys.extract(address).mapped());
    const T asset = load(address);
    if (!asset) co_return;
    loadedKeysToObjects[address] = asset;
    for (const Callback& callback : waiting) {
      if (callback) callback(asset);
    }
  }

  std::function<T(const std::string&)> load;
  std::map<std::string, T> loadedKeysToObjects;
  std::map<std::string, std::vector<Callback>> currentlyLoadingKeys;
  bool isDestroyed = false;
};

}  // namespace velmora
