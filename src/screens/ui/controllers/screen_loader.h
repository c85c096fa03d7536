#pragma once

#include "core/di/inject.h"
#include "game/session/i_scene_navigation_service.h"

namespace velmora {

// Loads a feature's UI scene above the main scene, as its child.
class IScreenLoader {
 public:
  virtual ~IScreenLoader() = default;

  // A failure is logged. `onContainerReady` is called only when this very call loaded the scene.
  virtual Task<> Load(std::string sceneName, LoadingScreenMode loadingScreenMode, ContainerCallback onContainerReady,
                      AllowedScenes allowedParentScenes = {}, ContainerCallback extraBindings = {}) = 0;
  virtual Task<> Unload(std::string sceneName) = 0;
};

// Each controller has its own.
class ScreenLoader : public IScreenLoader, public Tracked {
 public:
  Task<> Load(std::string sceneName, LoadingScreenMode loadingScreenMode, ContainerCallback onContainerReady,
              AllowedScenes allowedParentScenes = {}, ContainerCallback extraBindings = {}) override;
  Task<> Unload(std::string sceneName) override;

 private:
  Task<> WaitUntilLoaded();

  Inject<ISceneNavigationService> sceneNavigationService;
  Task<> runningLoad;
};

}  // namespace velmora
