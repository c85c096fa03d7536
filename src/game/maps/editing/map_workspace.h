#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/maps/editing/map_source.h"
#include "game/maps/editing/stage_markers.h"

namespace velmora {

// The folder that the map editor works in: its `maps/` and `data/stages/`, as in the game's content. It is the game's
// content folder unless the setting `mapEditorFolder` names another. The legend and the new stage's template always
// come from the game's content.
class MapWorkspace {
 public:
  static constexpr char FOLDER_SETTING[] = "mapEditorFolder";
  // Ids up to this one are spoken for by the kingdom, the arenas and the campaigns.
  static constexpr int32_t LAST_RESERVED_MAP_ID = 32;
  static constexpr char NEW_STAGE_TEMPLATE[] = "data/editor/new_stage.json";
  static constexpr char NEW_STAGES_FOLDER[] = "data/stages/editor";

  MapWorkspace(std::filesystem::path contentFolder, std::filesystem::path workFolder);
  // The folders of the running game.
  static MapWorkspace OfGame(const std::filesystem::path& contentFolder);

  const std::filesystem::path& Folder() const { return workFolder; }
  std::vector<int32_t> MapIds() const;
  // The first free id after the authored ones and the reserved ones.
  int32_t NextFreeMapId() const;

  // A map and the stage played on it. Throws ContentError for a file that the game would refuse.
  struct Document {
    int32_t mapId = 0;
    MapSource map;
    StageMarkers stage;
    // Where the stage's file is, within the folder.
    std::string stageFile;
  };
  Document Open(int32_t mapId) const;
  // A blank map under the next free id, and a stage for it.
  Document New(int32_t rows, int32_t cols) const;
  // Writes both files; an error names what could not be written.
  void Save(const Document& document) const;

  std::filesystem::path MapFileOf(int32_t mapId) const;
  std::string Legend() const;

 private:
  std::optional<std::string> StageFileOf(int32_t mapId) const;

  std::filesystem::path contentFolder;
  std::filesystem::path workFolder;
};

}  // namespace velmora
