/*
 * Builds an overworld map on first request, keeps it in loadedOverworldMaps and hands the same
 * object to later callers; null means that the map service had no data for the id.
 */
#include "core/di/project_services_locator.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/save/player_save_data.h"

namespace velmora {

Ref<OverworldMap> PlayerSaveData::DEPRECATED_LoadMapFromPlayerData(int32_t mapID, bool refreshData) {
  if (!loadedOverworldMaps.contains(mapID)) {
    const Ref<OverworldMapData> mapData = ProjectServicesLocator::Locate<IMapService>().LoadMapData(mapID);
    if (!mapData) return nullptr;
    loadedOverworldMaps.emplace(mapID, MakeRef<OverworldMap>(mapData));
    // A newly built map is filled from the save even when the caller asked for no refresh.
    refreshData = true;
  }
  const Ref<OverworldMap> map = loadedOverworldMaps.at(mapID);
  if (refreshData) map->UpdateMapData(playerDynamicData, playerVisibileLocations, *playerData);
  return map;
}

}  // namespace velmora
