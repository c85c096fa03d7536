/*
 * Works out the scenery for a mine or an expedition: a mine's by building its battle tile and
 * passing that tile's static data to PlaceBattleRules, an expedition's by finding the random area
 * with its mapID.
 */
#include "screens/ui/backgrounds/place_sceneries.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/battle/effects/place_battle_rules.h"
#include "game/data/data_loader.h"
#include "game/maps/areas/random_area_data.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/progress/mines/mine.h"

namespace velmora {

BattleScenery MineScenery(const Mine& mine) {
  return PlaceBattleRules::Instance().TileToScenery(Mine::CreateTileForBattle(mine)->StaticData().Get());
}

BattleScenery ExpeditionScenery(const OverworldLocation& location) {
  if (const Ref<RandomAreaData> area = DataLoader::GetRandomAreaByBaseMapId(location.mapID)) return area->battleScenery;
  // Not every expedition is the map of a campaign's area.
  VortisanLogger::LogWarning(Format("Looked for a random area with mapID {0} which isn't available", location.mapID));
  // The caller still gets a scenery to show, with only the warning to tell the difference.
  return BattleScenery::Haunted;
}

}  // namespace velmora
