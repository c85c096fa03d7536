/*
 * Writes battle records as JSON files and reads them back as battles ready to play. Loading runs
 * in a fixed order: read, parse, check, adjust the heroes, rebuild the tile. Each failure ends the
 * call with its reason, so a caller gets either a whole battle or none.
 */
#include "game/battle/records/battle_loader.h"

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/json/archive.h"
#include "game/battle/battle_info.h"
#include "game/battle/records/battle_record_check.h"
#include "game/data/heroes/character_data.h"
#include "game/maps/i_map_service.h"
#include "game/maps/overworld/overworld_dynamic_tile_data.h"
#include "game/maps/overworld/overworld_map_data.h"
#include "game/maps/overworld/overworld_static_tile_data.h"
#include "game/maps/overworld/overworld_tile.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace velmora {

namespace BattleLoader {
namespace {

// The map tile is found by location; without its map or a match, the result still carries the
// location and the recorded level, with empty static data.
Ref<OverworldTile> TileOf(const BattleData& record) {
  if (!record.WasInit()) return {};
  const OverworldLocation& location = record.tileLocation;
  Ref<OverworldStaticTileData> staticData;
  if (const auto map = ProjectServicesLocator::Locate<IMapService>().LoadMapData(location.mapID)) {
    staticData = Find(map->tiles, [&](const Ref<OverworldStaticTileData>& tile) { return tile->location == location; });
  }
  const auto dynamicData = MakeRef<OverworldDynamicTileData>(location);
  dynamicData->contentLevel = record.tileLevel;
  return MakeRef<OverworldTile>(staticData, location, false, dynamicData);
}

}  // namespace

std::filesystem::path BattlesPath() { return Folders::Data() / "Battles"; }

Expected<> SaveBattle(const BattleInfo& info, const std::string& fileName) {
  const Ref<BattleData> record = info.GetReplayData();
  if (!record) return Unexpected{"The battle cannot be replayed: it was fought on a generated board or not at all."};
  return SaveBattle(*record, fileName);
}

Expected<> SaveBattle(const BattleData& data, const std::string& fileName) {
  // A name, not a path: the file stays in the battles' folder.
  const std::filesystem::path name(fileName);
  // "a/b" differs from its own filename() and is refused. "." and ".." equal theirs, so they need
  // tests of their own.
  if (fileName.empty() || name != name.filename() || name == "." || name == "..")
    return Unexpected{"A battle file is named without a folder: " + fileName};
  return Files::WriteAtomically(BattlesPath() / name, ToJson(data));
}

Expected<LoadedBattle> LoadBattle(const std::string& fileName, const std::filesystem::path& path) {
  const auto text = Files::Read(path / fileName);
  if (!text) return Unexpected{text.Error()};
  const auto record = MakeRef<BattleData>();
  if (const auto read = ReadJson(*text, *record); !read) return Unexpected{read.Error()};
  // This must precede the loop below, which dereferences every hero: CheckSide refuses a record
  // with a null one.
  if (const auto checked = CheckBattleRecord(*record); !checked) return Unexpected{checked.Error()};
  // Whatever status the file gives is overwritten, so both sides' heroes enter as party members.
  for (const auto* side : {&record->playerHeroes, &record->enemyHeroes}) {
    for (const Ref<CharacterData>& hero : *side) hero->worldStatus = CharacterWorldStatus::Party;
  }
  return LoadedBattle{record, TileOf(*record)};
}

}  // namespace BattleLoader

}  // namespace velmora
