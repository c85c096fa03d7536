/*
 * Empties the four shared caches on demand, and lets go of each sprite handle that the two sprite
 * caches evict or clear.
 */
#include "core/collections/global_cache_manager.h"

#include "core/log/vortisan_logger.h"
#include "core/runtime/runtime.h"

namespace velmora {

GlobalCacheManager& GlobalCacheManager::Current() { return Runtime::State<GlobalCacheManager>(); }

void GlobalCacheManager::ClearCache() {
  GlobalCacheManager& caches = Current();
  caches.smallSpritesCache.Clear();
  caches.largeSpriteCache.Clear();
  caches.timestampToLocaltimeCache.Clear();
  caches.formatSecondsTextCache.Clear();
}

void GlobalCacheManager::OnDiscardedAction(const std::string& address, SpriteHandle& handle) {
  if (!handle) VortisanLogger::LogReportedError("Unexpected handle for address " + address, "LruCache");
  // Drops only the cache's share; the sprite stays loaded while another handle holds it.
  handle = nullptr;
}

}  // namespace velmora
