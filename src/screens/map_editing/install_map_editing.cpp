/*
 * Registers the map editor scene's components in a registry under fixed text names, each name
 * spelled like its type. The work is a single pass of Add calls that keeps no state of its own.
 */
#include "screens/map_editing/install_map_editing.h"

#include "engine/templates/component_registry.h"
#include "screens/internal/internal_base_panel.h"
#include "screens/map_editing/map_editor.h"
#include "screens/map_editing/map_editor_brush.h"
#include "screens/map_editing/map_editor_play_controller.h"
#include "screens/map_editing/map_editor_scene_installer.h"
#include "screens/map_editing/object_pooler.h"
#include "screens/map_editing/stage_location_markers.h"

namespace velmora {

// Add is a template over the component type, so the header that defines a class has to be included
// above before its row is added here.
void RegisterMapEditingViews(ComponentRegistry& views) {
  views.Add<MapEditorSceneInstaller>("MapEditorSceneInstaller");
  views.Add<MapEditor>("MapEditor");
  views.Add<MapEditorBrush>("MapEditorBrush");
  views.Add<MapEditorPlayController>("MapEditorPlayController");
  views.Add<ObjectPooler>("ObjectPooler");
  views.Add<InternalBasePanel>("InternalBasePanel");
  views.Add<StageStartLocation>("StageStartLocation");
  views.Add<StageExitLocation>("StageExitLocation");
  views.Add<OverworldTileSpawnEditor>("OverworldTileSpawnEditor");
  views.Add<OverworldTileRequirementEditor>("OverworldTileRequirementEditor");
  views.Add<QuestVictoryLocationEditor>("QuestVictoryLocationEditor");
}

}  // namespace velmora
