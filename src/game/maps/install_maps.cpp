/*
 * Registers the map code with the dependency container: three content assets bound to their data
 * paths, then the map service, scene message, DTO preprocessor and player provider.
 */
#include "game/maps/install_maps.h"

#include "core/di/container.h"
#include "game/data/content/content_store.h"
#include "game/maps/explore/context_player_provider.h"
#include "game/maps/explore/explore_dto_preprocessor.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/map_service.h"
#include "game/maps/overworld/random_dialogues.h"
#include "game/maps/pictures/all_tile_types.h"
#include "game/maps/pictures/overworld_tile_mapping.h"

namespace velmora {

void InstallMaps(Container& container) {
  BindAsset<AllTileTypes>(container, "data/tile_types");
  BindAsset<OverworldTileMapping>(container, "data/tile_mapping");
  BindAsset<RandomDialogues>(container, "data/random_dialogues");
  // Both map caches live inside the MapService instance, so a second instance would not see the
  // generated maps given to the first.
  container.Bind<MapService>().As<IMapService>();
  container.Bind<ExploreSceneMessage>();
  container.Bind<ExploreDtoPreprocessor>().As<IExploreDtoPreprocessor>();
  container.Bind<ContextPlayerProviderLocalPlayerImpl>().As<IContextPlayerProvider>();
}

}  // namespace velmora
