/*
 * Edits one map and its stage in memory and writes both out through the workspace. The open
 * document is what gets saved; a live map built from it is what the tiles manager draws and where
 * taps are looked up, so a painted tile has to reach both. Opened and new maps alike pass through
 * Show, which resets the dirty mark and the chosen state. Say redraws the texts along with the
 * status, so flags have to be set before it is called. Play saves first, because the play
 * controller reads the files back.
 */
#include "screens/map_editing/map_editor.h"

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "engine/controls/text_input.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "game/data/content/content_store.h"
#include "game/data/stages/stage_data.h"
#include "game/maps/editing/map_painting.h"
#include "game/maps/editing/mock_reward_data_container.h"
#include "game/maps/editing/stage_check.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/maps/files/map_file.h"
#include "game/maps/overworld/overworld_map.h"
#include "game/maps/overworld/overworld_map_connections_overlay.h"
#include "game/maps/overworld/overworld_map_data.h"
#include "game/maps/overworld/overworld_static_tile_data.h"
#include "game/maps/overworld/overworld_tile.h"
#include "game/progress/saga/game_progress_manager.h"
#include "game/progress/story/stage_progress.h"
#include "screens/internal/internal_base_panel.h"
#include "screens/map_editing/map_editor_brush.h"
#include "screens/map_editing/map_editor_play_controller.h"
#include "screens/map_editing/object_pooler.h"
#include "screens/map_editing/stage_location_markers.h"
#include "screens/maps_view/explore/map/overworld_map_tiles_manager.h"

namespace velmora {

namespace {

constexpr int32_t DEFAULT_ROWS = 9;
constexpr int32_t DEFAULT_COLS = 7;
// The marks of one tile stand apart, so that an enemy and the goal on it are both seen.
constexpr float MARKER_SPREAD = 0.28f;

// A missing field and text that is not a number both give the fallback, so with "abc" in the rows
// field a new map gets 9 rows, while " 12 " is trimmed and gives 12.
int32_t NumberIn(const Weak<engine::TextInput>& field, int32_t fallback) {
  if (!field) return fallback;
  return ParseInt(Trim(field->GetText())).value_or(fallback);
}

// Start and exit share the upper left corner, the goal takes the upper right and requirements the
// lower right; the remaining kinds fall to the lower left. A goal on a tile centred at (3, 2) is
// drawn at (3.28, 2.28).
Vector2 OffsetOf(StageMarkerKind kind) {
  switch (kind) {
    case StageMarkerKind::Start:
    case StageMarkerKind::Exit:
      return {-MARKER_SPREAD, MARKER_SPREAD};
    case StageMarkerKind::Goal:
      return {MARKER_SPREAD, MARKER_SPREAD};
    case StageMarkerKind::Requirement:
      return {MARKER_SPREAD, -MARKER_SPREAD};
    default:
      return {-MARKER_SPREAD, -MARKER_SPREAD};
  }
}

std::string_view ResultText(ExploreSceneResult result) {
  switch (result) {
    case ExploreSceneResult::Victory:
      return "won";
    case ExploreSceneResult::Defeat:
      return "lost";
    default:
      return "abandoned";
  }
}

}  // namespace

void MapEditor::Bind(Binder& b) {
  Component::Bind(b);
  b("tiles", tiles);
  b("camera", camera);
  b("markers", markers);
  b("mapText", mapText);
  b("stateText", stateText);
  b("brushText", brushText);
  b("statusText", statusText);
  b("rowsField", rowsField);
  b("colsField", colsField);
  b("nameField", nameField);
  b("playController", playController);
  b("palettePanel", palettePanel);
  b("saveButton", saveButton);
  b.Optional("topShare", topShare);
  b.Optional("bottomShare", bottomShare);
  b("PreviousMap", &MapEditor::PreviousMap);
  b("NextMap", &MapEditor::NextMap);
  b("OpenMap", &MapEditor::OpenMap);
  b("NewMap", &MapEditor::NewMap);
  b("Save", &MapEditor::Save);
  b("Play", &MapEditor::Play);
  b("Check", &MapEditor::Check);
  b("NextState", &MapEditor::NextState);
  b("AddState", &MapEditor::AddState);
}

// The workspace and its map ids have to be ready before the returned run is looked at, since
// OpenMap uses both.
void MapEditor::OnStarted() {
  workspace = MapWorkspace::OfGame(content->Root());
  mapIds = workspace->MapIds();
  // Back from playing a stage: its map again, and how the run went.
  if (const Ref<ExploreSceneOutputDto> output = exploreSceneMessage->output) {
    // The local Ref keeps the output readable after the message is cleared; clearing it stops the
    // same run from being reported at the next start.
    exploreSceneMessage->Clear();
    if (output->stageData) {
      const int32_t played = output->stageData->mapId;
      chosenMapIndex = std::max(0, FindIndex(mapIds, [played](int32_t id) { return id == played; }));
      OpenMap();
      Say(Format("The stage was {0}.", ResultText(output->result)));
      return;
    }
  }
  RefreshTexts();
  Say(mapIds.empty() ? "No maps here yet: \"New map\" makes one." : "Choose a map and open it, or make a new one.");
}

void MapEditor::Update() {
  if (tiles && map) tiles->HandleTaps();
}

void MapEditor::PreviousMap() {
  if (mapIds.empty()) return;
  // Adding the count before the modulo keeps the index from going negative: with 5 maps, index 0
  // becomes (0 + 5 - 1) % 5 = 4.
  chosenMapIndex = (chosenMapIndex + Count(mapIds) - 1) % Count(mapIds);
  RefreshTexts();
}

void MapEditor::NextMap() {
  if (mapIds.empty()) return;
  chosenMapIndex = (chosenMapIndex + 1) % Count(mapIds);
  RefreshTexts();
}

void MapEditor::OpenMap() {
  if (mapIds.empty()) return Say("There is no map to open.");
  const int32_t mapId = mapIds.at(chosenMapIndex);
  try {
    // Open throws before Show is entered, so a map that cannot be read leaves the one already open
    // untouched.
    Show(workspace->Open(mapId));
    Say(Format("Opened map {0}.", mapId));
  } catch (const std::exception& error) {
    Say(Format("Map {0} cannot be opened: {1}", mapId, error.what()));
  }
}

void MapEditor::NewMap() {
  try {
    MapWorkspace::Document made = workspace->New(NumberIn(rowsField, DEFAULT_ROWS), NumberIn(colsField, DEFAULT_COLS));
    // Read back as the game reads it, so that its grounds have their borders from the start.
    const std::string legend = workspace->Legend();
    // The map goes through its text form once, written and read with the same legend, and the
    // result replaces the one made in memory.
    made.map = MapSource::Read(made.mapId, legend, made.map.Write(legend));
    Show(std::move(made));
    // Set after Show, which clears the mark for every document it is given, and before Say, whose
    // redraw puts the star behind the map's size.
    isDirty = true;
    Say(Format("A new map {0}, not saved yet.", document->mapId));
  } catch (const std::exception& error) {
    Say(std::string("No new map: ") + error.what());
  }
}

// Takes over the document and rebuilds everything that depends on it. The live map has to be
// loaded into the tiles before the camera is fitted, which needs their bounds, and before the
// markers are placed, which need the tiles' positions.
void MapEditor::Show(MapWorkspace::Document opened) {
  document = std::move(opened);
  isDirty = false;
  stateIndex = 0;
  if (nameField) nameField->SetTextWithoutNotify(document->map.map->mapDisplayName);
  // The editor sees the whole map: its live copy has no fog.
  map = MakeRef<OverworldMap>(document->map.map);
  map->SetMapVisible();
  tiles->LoadMap(map, [this](const OverworldLocation& location, Vector2) { TileClicked(location); });
  FitCamera();
  RefreshMarkers();
  RefreshTexts();
}

// The size is half the visible height. It is the larger of what the map's height needs in the free
// share of the screen and what its width needs at the view's aspect, with 4% to spare. With shares
// of 0.2 and 0.38 the map has 0.42 of the height, so a map 10 high needs 10 / 0.84 = 11.9, which
// becomes about 12.4. The floors on height and share keep the divisions away from zero.
void MapEditor::FitCamera() {
  if (!camera) return;
  const Rect bounds = tiles->MapBounds();
  const Rect view = camera->VisibleRect();
  const float aspect = view.Width() / std::max(view.Height(), 0.01f);
  const float share = std::max(0.2f, 1 - topShare - bottomShare);
  const float size = std::max(bounds.Height() / (2 * share), bounds.Width() / (2 * aspect)) * 1.04f;
  camera->SetOrthographicSize(size);
  // The map's middle stands in the middle of the room between the panels.
  camera->Object().SetWorldPosition({bounds.Center().x, bounds.Center().y - (bottomShare - topShare) * size});
}

// Without a document or any state label this returns a reference to a static empty string, so
// callers can hold the reference in either case. The modulo keeps the index within the labels.
const std::string& MapEditor::CurrentState() const {
  static const std::string none;
  if (!document || document->stage.stateLabels.empty()) return none;
  return document->stage.stateLabels.at(stateIndex % Count(document->stage.stateLabels));
}

void MapEditor::NextState() {
  if (!document || document->stage.stateLabels.empty()) return;
  stateIndex = (stateIndex + 1) % Count(document->stage.stateLabels);
  RefreshMarkers();
  RefreshTexts();
}

void MapEditor::AddState() {
  if (!document) return Say("There is no map to add a state to.");
  const std::string label = document->stage.AddState();
  // Moves the choice to the last label, so that markers placed next belong to the state there.
  stateIndex = Count(document->stage.stateLabels) - 1;
  isDirty = true;
  RefreshMarkers();
  Say("Added the state " + label + ".");
}

void MapEditor::SetBrush(MapEditorBrush& chosen) {
  brush = Weak<MapEditorBrush>(&chosen);
  RefreshTexts();
}

// Does what the chosen brush says to one tile. A marker changes only the stage and ends here; the
// other brushes paint a copy of the tile's data, which then goes into the live map and the
// document. Taps outside the map are dropped.
void MapEditor::TileClicked(const OverworldLocation& location) {
  if (!document || !map) return;
  if (!brush) return Say("Choose a brush first.");
  const Ref<OverworldTile> tile = map->TryGetTile(location);
  if (!tile) return;
  StageMarkers& stage = document->stage;
  if (brush->GetKind() == MapEditorBrushKind::Marker) {
    // Kinds that CanBePlaced accepts are tied to the state now chosen; the others are placed with
    // an empty state.
    stage.Place(brush->Marker(), StageMarker::CanBePlaced(brush->Marker()) ? CurrentState() : std::string(), location);
    // The stage's start is also where the map is entered.
    if (brush->Marker() == StageMarkerKind::Start) {
      document->map.map->mapEntrance = location;
      document->map.hasEntrance = true;
    }
    isDirty = true;
    RefreshMarkers();
    return;
  }

  // Erasing does not stop at the marker: the same tap goes on to clear the tile, and either change
  // alone marks the document as unsaved.
  if (brush->GetKind() == MapEditorBrushKind::Erase && stage.RemoveAt(CurrentState(), location)) {
    isDirty = true;
    RefreshMarkers();
  }
  // Painting works on a copy, so when Paint returns false the live tile still has its old data and
  // nothing needs undoing.
  const auto painted = MakeRef<OverworldStaticTileData>(*tile->StaticData());
  if (!brush->Asset()->Paint(document->map, *painted)) return;
  isDirty = true;
  tile->SetStaticData(painted);
  // The document's tile has to be replaced before the live map is rebuilt from it, or the new map
  // would show the old tile. Tiles are stored row by row: with 7 columns, row 2 and column 3 is
  // index 3 + 2 * 7 = 17.
  if (brush->GetKind() == MapEditorBrushKind::Vehicle || brush->GetKind() == MapEditorBrushKind::Erase) {
    // Ships are the map's own: it is shown anew with them.
    document->map.map->tiles.at(location.col + location.row * map->Cols()) = painted;
    map = MakeRef<OverworldMap>(document->map.map);
    map->SetMapVisible();
    tiles->LoadMap(map, [this](const OverworldLocation& at, Vector2) { TileClicked(at); });
    return;
  }
  // The borders of its neighbours change with its ground.
  std::vector<Ref<OverworldTile>> around;
  // Gathers the 3 by 3 block around the tile, itself included, leaving out places beyond the edge:
  // 9 tiles inside the map, 4 at a corner of a larger one.
  for (int32_t row = location.row - 1; row <= location.row + 1; ++row) {
    for (int32_t col = location.col - 1; col <= location.col + 1; ++col) {
      if (map->Contains(row, col)) around.push_back(map->TileAt(row, col));
    }
  }
  OverworldMapConnectionsOverlay::RefreshConnectionsForTiles(
      *map, around, OverworldMapConnectionsOverlay::ParseLayers(document->map.map->connections));
  // Copies the whole block back into the document, since the refreshed borders belong to the
  // neighbours as well as to the painted tile. Without this the saved map would lack what the
  // screen shows.
  for (const Ref<OverworldTile>& each : around) {
    const OverworldLocation& at = each->StaticData()->location;
    document->map.map->tiles.at(at.col + at.row * map->Cols()) = each->StaticData();
  }
}

// Starts over each time: all marks go back to the pool, then the ones for the current state, and
// those bound to no state, are taken out again. A marker whose tile has no position, or whose kind
// has no pooled object, is skipped.
void MapEditor::RefreshMarkers() {
  markers->ReturnAll();
  if (!document) return;
  for (const StageMarker& marker : document->stage.markers) {
    if (marker.IsStateSpecific() && marker.questStateId != CurrentState()) continue;
    const auto centre = tiles->GetPositionByLocation(marker.location);
    const auto shown = centre ? markers->GetPooledObject(std::string(EnumName(marker.kind))) : nullptr;
    if (!shown) continue;
    shown->SetActive(true);
    shown->Get<StageLocation>()->Show(marker);
    shown->SetWorldPosition(*centre + OffsetOf(marker.kind));
    shown->SetName(Format("{0}_{1}_{2}", EnumName(marker.kind), marker.location.row, marker.location.col));
  }
}

void MapEditor::RefreshTexts() {
  if (document) {
    mapText->SetText(Format("Map {0}: {1} x {2}{3}", document->mapId, document->map.map->rows, document->map.map->cols,
                            isDirty ? " *" : ""));
  } else {
    mapText->SetText(mapIds.empty() ? std::string("No map open")
                                    : Format("Map {0} of {1}", mapIds.at(chosenMapIndex), Count(mapIds)));
  }
  stateText->SetText(CurrentState().empty() ? std::string("No state") : "State: " + CurrentState());
  brushText->SetText(brush ? "Brush: " + brush->Name() : std::string("No brush"));
}

void MapEditor::Say(const std::string& text) {
  statusText->SetText(text);
  RefreshTexts();
}

// Returns true only when the workspace has written the document. A failure keeps the dirty mark,
// so the star stays by the map's size.
bool MapEditor::TrySave() {
  if (!document) {
    Say("There is no map to save.");
    return false;
  }
  // A blank name field leaves the map's earlier name in place.
  if (nameField && !Trim(nameField->GetText()).empty()) document->map.map->mapDisplayName = Trim(nameField->GetText());
  try {
    workspace->Save(*document);
  } catch (const std::exception& error) {
    palettePanel->ShowFailedAction(saveButton->Object());
    Say(std::string("Not saved: ") + error.what());
    return false;
  }
  palettePanel->ShowSuccessfulAction(saveButton->Object());
  isDirty = false;
  // Saving a new map can add an id to the list and shift the others, so the index is looked up
  // again by id.
  mapIds = workspace->MapIds();
  chosenMapIndex = std::max(0, FindIndex(mapIds, [this](int32_t id) { return id == document->mapId; }));
  Say(Format("Saved map_{0}.txt and {1}.", document->mapId, document->stageFile));
  return true;
}

void MapEditor::Save() { TrySave(); }

void MapEditor::Play() {
  if (!TrySave()) return;
  // An empty answer means the run is starting; any other text is the reason it was refused.
  if (const std::string refused = playController->Play(*workspace, document->mapId); !refused.empty()) Say(refused);
}

}  // namespace velmora

namespace velmora {

// Works on throwaway copies made from the written text, so neither the document nor the live map
// changes and nothing has to be saved first. The stage is prepared with mock rewards and without
// an exit stage before the rules are applied.
void MapEditor::Check() {
  if (!document) return Say("There is no map to check.");
  std::vector<std::string> problems;
  try {
    // As the files would be saved, and as the game would read them.
    const std::string legend = workspace->Legend();
    const OverworldMap checked(MapFile::Parse(document->mapId, legend, document->map.Write(legend)));
    StageData stage;
    ReadJson(document->stage.Write(), stage, JsonMode::Strict).OrThrow();
    MockRewardDataContainer rewards;
    const StageProgress progress(stage.stageID);
    const Ref<StageData> prepared = GameProgressManager::PrepareStageData(
        stage, rewards, {.stageProgress = &progress, .withExitStage = false}, *stageDataMutator);
    problems = StageCheck::Problems(checked, *prepared);
  } catch (const std::exception& error) {
    // Text that fails to parse ends the check early, and the exception's message is then the one
    // problem reported.
    problems.push_back(error.what());
  }
  Say(problems.empty() ? std::string("The stage holds together.") : Join(" ", problems));
}

}  // namespace velmora
