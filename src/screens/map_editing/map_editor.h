#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/view.h"
#include "game/maps/editing/map_workspace.h"

namespace velmora {

class ContentStore;
class InternalBasePanel;
class IStageDataMutator;
class MapEditorBrush;
class MapEditorBasePlayController;
class ObjectPooler;
class OverworldMap;
class OverworldMapTilesManager;
struct ExploreSceneMessage;

namespace engine {
class Camera;
class TextInput;
}  // namespace engine

// The map editor (`velmora --scene MapEditor`): opens a map of the work folder with the stage that is played on it,
// or a new blank one, paints its tiles with the palette's brushes, places the stage's markers on them, saves the map
// file and the stage's file, and plays the stage as the game would.
class MapEditor : public Component {
 public:
  void Bind(Binder& b) override;

  void PreviousMap();
  void NextMap();
  void OpenMap();
  void NewMap();
  void Save();
  void Play();
  // Says what would keep the stage from being played, checked without real reward data.
  void Check();
  void NextState();
  void AddState();
  void SetBrush(MapEditorBrush& brush);

  // A tap on the map, through its tiles manager, or a test's finger.
  void TileClicked(const OverworldLocation& location);
  const std::string& CurrentState() const;

 protected:
  void OnStarted() override;
  void Update() override;

 private:
  void Show(MapWorkspace::Document opened);
  void RefreshMarkers();
  void RefreshTexts();
  void FitCamera();
  void Say(const std::string& text);
  // Saves, and says how it went.
  bool TrySave();

  Weak<OverworldMapTilesManager> tiles;
  Weak<engine::Camera> camera;
  // The marks of the stage, pooled by their kind's name.
  Weak<ObjectPooler> markers;
  Weak<Text> mapText;
  Weak<Text> stateText;
  Weak<Text> brushText;
  Weak<Text> statusText;
  Weak<engine::TextInput> rowsField;
  Weak<engine::TextInput> colsField;
  Weak<engine::TextInput> nameField;
  Weak<MapEditorBasePlayController> playController;
  // The palette's panel, which tells at the button how a save went.
  Weak<InternalBasePanel> palettePanel;
  Weak<Button> saveButton;
  // The share of the screen's height above the map, and below it, that the panels take.
  float topShare = 0.2f;
  float bottomShare = 0.38f;

  Inject<ContentStore> content;
  Inject<ExploreSceneMessage> exploreSceneMessage;
  Inject<IStageDataMutator> stageDataMutator;

  std::optional<MapWorkspace> workspace;
  // None until a map is open.
  std::optional<MapWorkspace::Document> document;
  Ref<OverworldMap> map;
  Weak<MapEditorBrush> brush;
  std::vector<int32_t> mapIds;
  int32_t chosenMapIndex = 0;
  int32_t stateIndex = 0;
  bool isDirty = false;
};

}  // namespace velmora
