/*
 * Serves map data by id from two caches and falls back to the map file. Generated maps are asked
 * first, so one hides the static map of the same id until it is evicted or purged.
 */
#include "game/maps/map_service.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/data/content/content_store.h"
#include "game/maps/files/map_file.h"
#include "game/maps/overworld/overworld_map_data.h"

namespace velmora {

Ref<OverworldMapData> MapService::LoadMapData(int32_t mapId) {
  if (const auto* generated = generatedMapCache.TryGet(mapId)) return *generated;
  if (const auto* cached = staticMapDataCache.TryGet(mapId)) return *cached;
  try {
    Ref<OverworldMapData> map = MapFile::Load(*content, mapId);
    staticMapDataCache.Set(mapId, map);
    return map;
  } catch (const ContentError& error) {
    // The failure is not cached, so the next call tries the file again.
    VortisanLogger::LogReportedErrorOnce(Format("Map with id {0} failed loading: {1}", mapId, error.what()),
                                         Format("FailedToLoadMap_{0}", mapId));
    return nullptr;
  }
}

void MapService::SetGeneratedMapData(Ref<OverworldMapData> generatedMapData) {
  // The map's own mapID is the key, so the pointer must not be null.
  generatedMapCache.Set(generatedMapData->mapID, generatedMapData);
}

}  // namespace velmora
