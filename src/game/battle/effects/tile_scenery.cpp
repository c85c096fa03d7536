/*
 * Chooses the battle scenery for an overworld tile by asking from the most specific source to the
 * most general: the structure on the tile, two special maps, the ground, and last the map's own
 * scenery. The two helpers return nullopt when they have no say, which lets the next source
 * answer. Village is the fallback when there is no tile or no map.
 */
#include "game/battle/effects/place_battle_rules.h"

#include <optional>

#include "core/log/vortisan_logger.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/map_ids.h"
#include "game/maps/overworld/overworld_map_data.h"
#include "game/maps/overworld/overworld_static_tile_data.h"

namespace velmora {
namespace {

std::optional<BattleScenery> SceneryOfStructure(OverworldObject structure) {
  switch (structure) {
    case OverworldObject::MineGold:
    case OverworldObject::MineGoldBig:
      return BattleScenery::Mines;
    case OverworldObject::ForestArenaTower:
      return BattleScenery::ForestArenaTower;
    case OverworldObject::MidlandPitsShip:
      return BattleScenery::Ship;
    case OverworldObject::OasisCamp:
      return BattleScenery::Desert;
    case OverworldObject::IronTourneyMine:
      return BattleScenery::IronTourneyMine;
    default:
      return std::nullopt;
  }
}

std::optional<BattleScenery> SceneryOfGround(OverworldTerrainBaseType ground) {
  using enum OverworldTerrainBaseType;
  // Water is tested as a group before the switch, so a water type never reaches the single cases
  // below.
  if (IsWater(ground)) return BattleScenery::Ship;
  switch (ground) {
    case Sand:
      return BattleScenery::IslandSand;
    case Haunted:
      return BattleScenery::Haunted;
    case Desert:
    case DesertBottom:
    case DesertTop:
      return BattleScenery::Desert;
    case Barbarians:
      return BattleScenery::DesertCannibals;
    case Goblins:
      return BattleScenery::GoblinLands;
    case TaintedGrove:
    case TaintedGroveBottom:
      return BattleScenery::Tainted;
    case Temple:
      return BattleScenery::Temple;
    case PsychedelicRealm:
      return BattleScenery::PsychedelicRealm;
    case IronCity:
      return BattleScenery::IronCity;
    case Sewers:
      return BattleScenery::Sewers;
    default:
      return std::nullopt;
  }
}

}  // namespace

BattleScenery PlaceBattleRules::TileToScenery(const OverworldStaticTileData* tile) const {
  if (!tile) {
    VortisanLogger::LogWarning("Unhandled TileToScenery option, tile NULL");
    return BattleScenery::Village;
  }
  // The structure outranks the map: a gold mine on the oasis map gives Mines, not Desert.
  if (const auto scenery = SceneryOfStructure(tile->tileStructure)) return *scenery;
  const int32_t mapId = tile->location.mapID;
  if (mapId == MAP_ID_OASIS) return BattleScenery::Desert;
  if (mapId == MAP_ID_IRON_TOURNEY) return BattleScenery::IronTourneyMine;

  // Map id 0 is never loaded and counts as no map. Such a tile gets Village whatever its ground
  // is, because the ground is asked only once a map is known.
  const auto map = mapId != 0 ? mapService->LoadMapData(mapId) : nullptr;
  if (!map) {
    VortisanLogger::LogWarning("Unhandled BattleInfo defaulting TileToScenery return to Village");
    return BattleScenery::Village;
  }
  // This one map scenery beats the ground, so a sand tile there still shows the tower. Other map
  // sceneries serve only where the ground has no say.
  if (map->battleScenery == BattleScenery::ForestArenaTower) return map->battleScenery;
  return SceneryOfGround(tile->baseType).value_or(map->battleScenery);
}

}  // namespace velmora
