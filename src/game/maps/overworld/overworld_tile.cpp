#include "game/maps/overworld/overworld_tile.h"

#include "game/battle/records/battle_data.h"
#include "game/data/data_loader.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_static_tile_data.h"

namespace velmora {

namespace {

constexpr std::pair<OverworldObject, int32_t> BATTLE_MAP_IDS[] = {
    {OverworldObject::MineGold, 15},         {OverworldObject::MineGoldBig, 15},
    {OverworldObject::ForestArenaTower, 11}, {OverworldObject::MidlandPitsShip, 12},
    {OverworldObject::GoblinsTower, 13},     {OverworldObject::OasisCamp, 14},
    {OverworldObject::IronTourneyMine, 24},
};

}  // namespace

OverworldTile::OverworldTile(Ref<OverworldStaticTileData> staticData, OverworldLocation gridLocation, bool isVisible,
                             Ref<OverworldDynamicTileData> dynamicTileData)
    : staticData(std::move(staticData)),
      dynamicData(std::move(dynamicTileData)),
      gridLocation(gridLocation),
      isVisible(isVisible) {}

Ref<OverworldTile> OverworldTile::CreateForBattle(const OverworldLocation& location, OverworldObject structure,
                                                  int32_t contentLevel) {
  const auto ground = MakeRef<OverworldStaticTileData>(location.row, location.col, location.mapID,
                                                       OverworldTerrainBaseType::Grass, 1.0f);
  ground->tileStructure = structure;
  const auto content = MakeRef<OverworldDynamicTileData>(location);
  content->contentLevel = contentLevel;
  return MakeRef<OverworldTile>(ground, location, false, content);
}

Ref<BattleData> OverworldTile::BattleDataForStructure(OverworldObject structure) {
  for (const auto& [kind, mapId] : BATTLE_MAP_IDS) {
    if (kind != structure) continue;
    if (auto map = DataLoader::LoadBattleMaps().Find(mapId)) return map;
    throw std::out_of_range("There is no battle map " + std::to_string(mapId));
  }
  return {};
}

int32_t OverworldTile::GetContentLevel() const { return dynamicData ? dynamicData->contentLevel : 0; }

}  // namespace velmora
