#pragma once

#include "engine/scene/scene.h"

namespace velmora {

// The map editor's scene: its own signal bus and popup service, so that nothing it does reaches the game's scenes.
class MapEditorSceneInstaller : public engine::SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace velmora
