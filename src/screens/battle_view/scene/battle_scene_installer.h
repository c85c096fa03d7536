#pragma once

#include "engine/scene/scene.h"

namespace velmora {

// The battle scene's own bindings: the scene's signal bus and the ways its views reach each other.
class BattleSceneInstaller : public engine::SceneInstaller {
 public:
  void InstallBindings(Container& container) override;
};

}  // namespace velmora
