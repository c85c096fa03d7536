/*
 * Loads and unloads UI scenes through the scene navigation service, letting a load that is still
 * running on this loader finish before the next call acts. A scene that is loaded already is left
 * as it is. A successful load hands its container to the caller, and a failed one ends in the log.
 */
#include "screens/ui/controllers/screen_loader.h"

#include "core/async/waits.h"
#include "core/di/container.h"
#include "core/log/vortisan_logger.h"

namespace velmora {

Task<> ScreenLoader::Load(std::string sceneName, LoadingScreenMode loadingScreenMode,
                          ContainerCallback onContainerReady, AllowedScenes allowedParentScenes,
                          ContainerCallback extraBindings) {
  co_await WaitUntilLoaded();
  // Checked after the wait, as the load just finished may have brought in this very scene: of two
  // quick calls for it, the second returns here without its callback.
  if (sceneNavigationService->IsSceneLoaded(sceneName)) co_return;
  const auto load = sceneNavigationService->LoadScene({.sceneId = sceneName,
                                                       .extraBindings = std::move(extraBindings),
                                                       .loadMode = LoadMode::AdditiveChild,
                                                       .loadingScreenMode = loadingScreenMode,
                                                       .allowedParentScenes = std::move(allowedParentScenes)});
  // Stored before the await, so that a Load or Unload called meanwhile finds it and waits.
  runningLoad = load;
  const LoadSceneResult result = co_await load;
  if (result.IsOk()) {
    if (onContainerReady) onContainerReady(*result.Value());
  } else if (result.Error().errorCode == LoadSceneErrorCode::NotAllowedParentScene) {
    VortisanLogger::LogWarning("Required parent for '" + sceneName + "' is not loaded!");
  } else {
    VortisanLogger::LogReportedError(Format("Unexpected error occurred in {0}: {1}!", "ScreenLoader", result.Error()));
  }
}

Task<> ScreenLoader::Unload(std::string sceneName) {
  co_await WaitUntilLoaded();
  co_await sceneNavigationService->UnloadScene(sceneName);
}

Task<> ScreenLoader::WaitUntilLoaded() {
  co_await WaitUntil([this] { return runningLoad.IsDone(); });
}

}  // namespace velmora
