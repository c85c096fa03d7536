#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/collections/lru_cache.h"
#include "core/time/date_time.h"

namespace velmora {

// The caches that the whole game shares, emptied when memory runs low.
struct GlobalCacheManager {
  // Keeps a loaded sprite in memory for as long as it is held; the engine decides what it points to.
  using SpriteHandle = std::shared_ptr<void>;

  LruCache<std::string, SpriteHandle> smallSpritesCache{35, OnDiscardedAction};
  LruCache<std::string, SpriteHandle> largeSpriteCache{3, OnDiscardedAction};
  LruCache<int64_t, DateTime> timestampToLocaltimeCache{60};
  LruCache<int64_t, std::string> formatSecondsTextCache{60};

  static GlobalCacheManager& Current();
  static void ClearCache();

 private:
  static void OnDiscardedAction(const std::string& address, SpriteHandle& handle);
};

}  // namespace velmora
