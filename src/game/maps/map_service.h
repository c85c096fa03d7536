/*
 * Declares the map service with its separate caches for loaded and generated maps.
 */
#pragma once

#include "core/collections/lru_cache.h"
#include "core/di/inject.h"
#include "game/maps/i_map_service.h"

namespace velmora {

class ContentStore;

class MapService final : public IMapService {
 public:
  Ref<OverworldMapData> LoadMapData(int32_t mapId) override;
  void SetGeneratedMapData(Ref<OverworldMapData> generatedMapData) override;
  void PurgeGeneratedMaps() override { generatedMapCache.Clear(); }

 private:
  Inject<ContentStore> content;
  // Loading a fourth map evicts the least recently used one.
  LruCache<int32_t, Ref<OverworldMapData>> staticMapDataCache{3};
  // An evicted generated map is not kept elsewhere in this class.
  LruCache<int32_t, Ref<OverworldMapData>> generatedMapCache{2};
};

}  // namespace velmora
