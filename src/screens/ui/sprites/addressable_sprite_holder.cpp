/*
 * Loads sprites by address and keeps one entry for each address id. LoadSprite replaces the id's
 * entry, caches the sprite if told to, and runs the callback before it returns. Disabling drops
 * the sprites but keeps addresses and callbacks, from which enabling loads them again.
 */
#include "screens/ui/sprites/addressable_sprite_holder.h"

#include "core/collections/global_cache_manager.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "engine/assets/assets.h"

namespace velmora {

void AddressableSpriteHolder::LoadSprite(const Address& address, SpriteCallback onLoaded) {
  using VortisanLogger::LogReportedError;
  if (isDestroyed) {
    return LogReportedError(
        Format("AddressableSpriteHolder for {0} has been destroyed but we try to load it", address.ToString()));
  }
  if (!address.IsValid()) return LogReportedError("LoadSprite failed, address is invalid!", TAG);
  // Cleared before the lookup, so after a failed load the slot's former picture does not come back
  // on the next enabling.
  ClearByAddressOwnerId(address.id);
  const SpriteRef sprite = GetAssets().FindSprite(address.value);
  if (!sprite) {
    return LogReportedError(Format("{0}.{1} Sprite from address '{2}' is null!", "AddressableSpriteHolder",
                                   "LoadSpriteInternal", address.ToString()),
                            TAG);
  }
  CacheSpriteInAddress(address, sprite);
  // Recorded before the callback runs, so a callback that clears or loads slots finds this entry
  // in place. The callback is copied, as it is still called below.
  entries.push_back({address, sprite, onLoaded});
  if (onLoaded) onLoaded(sprite);
}

void AddressableSpriteHolder::CacheSpriteInAddress(const Address& address, const SpriteRef& sprite) const {
  if (cacheType == CacheType::None) return;
  auto& caches = GlobalCacheManager::Current();
  auto& cache = cacheType == CacheType::SmallSprites ? caches.smallSpritesCache : caches.largeSpriteCache;
  cache.Set(address.value, std::make_shared<SpriteRef>(sprite));
}

void AddressableSpriteHolder::ClearByAddressOwnerId(const std::string& id) {
  std::erase_if(entries, [&](const Entry& entry) { return entry.address.id == id; });
}

void AddressableSpriteHolder::OnEnabled() {
  // LoadSprite erases from and appends to entries, so the loop walks a copy. Entries that still
  // hold a sprite are not delivered twice.
  for (const Entry& entry : std::vector(entries)) {
    if (!entry.sprite) LoadSprite(entry.address, entry.onLoaded);
  }
}

void AddressableSpriteHolder::OnDisabled() {
  for (Entry& entry : entries) entry.sprite = nullptr;
}

}  // namespace velmora
