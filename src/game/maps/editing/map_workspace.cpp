/*
 * Finds, numbers, opens and saves the maps of a work folder, each together with its stage. Open
 * and New both make a Document in memory, and nothing reaches the disk before Save, which writes
 * to the places that the id and stageFile give. A map's file follows from its id, but its stage
 * has to be searched for by the mapId inside the JSON.
 */
#include "game/maps/editing/map_workspace.h"

#include <nlohmann/json.hpp>

#include "core/collections/list_functions.h"
#include "core/collections/sort.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/data/content/content_store.h"
#include "game/maps/overworld/overworld_map_data.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view MAP_PREFIX = "map_";

std::string ReadOrRefuse(const fs::path& path) {
  auto text = Files::Read(path);
  if (!text) throw ContentError(path.filename().string() + ": " + text.Error());
  return *std::move(text);
}

void WriteOrRefuse(const fs::path& path, std::string_view text) {
  // A work folder may not have its subfolders yet, and the write needs them.
  fs::create_directories(path.parent_path());
  if (const auto written = Files::WriteAtomically(path, text); !written)
    throw ContentError(path.filename().string() + ": " + written.Error());
}

}  // namespace

MapWorkspace::MapWorkspace(fs::path contentFolder, fs::path workFolder)
    : contentFolder(std::move(contentFolder)), workFolder(std::move(workFolder)) {}

MapWorkspace MapWorkspace::OfGame(const fs::path& contentFolder) {
  const std::string folder = Settings::GetString(FOLDER_SETTING);
  return MapWorkspace(contentFolder, folder.empty() ? contentFolder : fs::path(folder));
}

std::vector<int32_t> MapWorkspace::MapIds() const {
  std::vector<int32_t> ids;
  // With an error code, a missing folder gives an empty list instead of an exception.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(workFolder / "maps", error)) {
    const std::string name = entry.path().stem().string();
    if (entry.path().extension() != ".txt" || !name.starts_with(MAP_PREFIX)) continue;
    // "map_33.txt" has the stem "map_33", which leaves "33" after the prefix. Names with no number
    // above 0 there are passed over.
    if (const auto id = ParseInt(name.substr(MAP_PREFIX.size())); id && *id > 0) ids.push_back(*id);
  }
  // The folder is listed in no set order, and NextFreeMapId takes the last id for the highest.
  StableSort(ids);
  return ids;
}

int32_t MapWorkspace::NextFreeMapId() const {
  const std::vector<int32_t> ids = MapIds();
  // No maps give 33; ids 33 and 40 give 41, as gaps are not filled. The id is not held, so New
  // gives the same one again until a map is saved.
  return std::max(LAST_RESERVED_MAP_ID, ids.empty() ? 0 : ids.back()) + 1;
}

fs::path MapWorkspace::MapFileOf(int32_t mapId) const { return workFolder / "maps" / Format("map_{0}.txt", mapId); }

std::string MapWorkspace::Legend() const { return ReadOrRefuse(contentFolder / "maps" / "legend.txt"); }

std::optional<std::string> MapWorkspace::StageFileOf(int32_t mapId) const {
  std::vector<std::string> files;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(workFolder / "data" / "stages", error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(fs::relative(entry.path(), workFolder).generic_string());
  }
  // If two stages name the same map, the first by path is taken each time.
  StableSort(files);
  for (const std::string& file : files) {
    const auto text = Files::Read(workFolder / file);
    if (!text) continue;
    // The flags turn exceptions off and allow comments. Broken JSON comes back as a value that is
    // no object, so one bad file does not keep the other stages from being found.
    const auto json = nlohmann::json::parse(*text, nullptr, false, true);
    if (json.is_object() && json.value("mapId", 0) == mapId) return file;
  }
  return std::nullopt;
}

MapWorkspace::Document MapWorkspace::Open(int32_t mapId) const {
  Document document{.mapId = mapId};
  document.map = MapSource::Read(mapId, Legend(), ReadOrRefuse(MapFileOf(mapId)));
  if (const auto file = StageFileOf(mapId)) {
    document.stageFile = *file;
    document.stage = StageMarkers::Read(ReadOrRefuse(workFolder / *file));
  } else {
    // No stage names this map yet, so one is made from the template; its file appears with the
    // first Save.
    document.stageFile = Format("{0}/map_{1}.json", NEW_STAGES_FOLDER, mapId);
    document.stage =
        StageMarkers::New(ReadOrRefuse(contentFolder / NEW_STAGE_TEMPLATE), mapId, document.map.map->mapDisplayName);
  }
  return document;
}

MapWorkspace::Document MapWorkspace::New(int32_t rows, int32_t cols) const {
  const int32_t mapId = NextFreeMapId();
  Document document{.mapId = mapId, .map = MapSource::Empty(mapId, rows, cols)};
  // Set before the stage is made, which is given the same name.
  document.map.map->mapDisplayName = Format("Map {0}", mapId);
  document.stageFile = Format("{0}/map_{1}.json", NEW_STAGES_FOLDER, mapId);
  document.stage =
      StageMarkers::New(ReadOrRefuse(contentFolder / NEW_STAGE_TEMPLATE), mapId, document.map.map->mapDisplayName);
  return document;
}

void MapWorkspace::Save(const Document& document) const {
  // Both are made before either is written, so that a refusal leaves the old pair as it was.
  const std::string map = document.map.Write(Legend());
  const std::string stage = document.stage.Write();
  WriteOrRefuse(MapFileOf(document.mapId), map);
  WriteOrRefuse(workFolder / document.stageFile, stage);
}

}  // namespace velmora
