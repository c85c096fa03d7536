#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/ownership/event.h"
#include "core/ownership/weak.h"
#include "core/results/result.h"

namespace velmora {

class Container;

// An AdditiveChild scene's container is a child of the main scene's, and the scene unloads with that one.
VELMORA_ENUM(LoadMode, Single = 0, Additive = 1, AdditiveChild = 2, SingleReload = 3);
// After a manual-hide load the new scene calls the overlay's StopLoading itself.
VELMORA_ENUM(LoadingScreenMode, None = 0, OverlayAutoHide = 1, OverlayManualHide = 2, ProgressAutoHide = 3,
             ProgressManualHide = 4);
VELMORA_ENUM(LoadSceneErrorCode, NotAllowedParentScene = 0, LoadingTasksFailed = 1);

struct LoadSceneError {
  std::string message;
  LoadSceneErrorCode errorCode = LoadSceneErrorCode::NotAllowedParentScene;

  std::string ToString() const { return Format("Message: {0}, Error code: {1}", message, errorCode); }
};

using LoadSceneResult = Result<Weak<Container>, LoadSceneError>;
using ContainerCallback = std::function<void(Container&)>;
using SceneProgressCallback = std::function<void(const std::string& sceneName, LoadMode mode, float progress)>;
// One of these scenes must be loaded; without a list, any will do.
using AllowedScenes = std::optional<std::vector<std::string>>;

struct LoadSceneArgs {
  std::string sceneId;
  // Runs before the scene's own installers.
  ContainerCallback extraBindings = {};
  LoadMode loadMode = LoadMode::Single;
  LoadingScreenMode loadingScreenMode = LoadingScreenMode::None;
  SceneProgressCallback sceneProgressChangedCallback = {};
  AllowedScenes allowedParentScenes = {};
};

// The one place where scenes are loaded and unloaded.
class ISceneNavigationService {
 public:
  virtual ~ISceneNavigationService() = default;

  // Loads run one at a time, in the order of asking, with input off. A scene that is already loaded is reused, except
  // by SingleReload.
  virtual Task<LoadSceneResult> LoadScene(LoadSceneArgs args) = 0;
  virtual Task<> UnloadScene(std::string sceneId) = 0;
  virtual Task<> DoneLoadingScenes() = 0;
  virtual bool SetActiveScene(const std::string& sceneName) = 0;

  virtual Weak<Container> GetLoadedSceneContainer(const std::string& sceneId) const = 0;
  virtual bool IsLoadingInProgress(const std::string& sceneName) const = 0;
  // True for as long as the scene's container is held.
  virtual bool IsSceneLoaded(const std::string& sceneName) const = 0;
  virtual std::string GetActiveSceneName() const = 0;
  // The scene that last replaced all others.
  virtual std::string GetMainSceneName() = 0;

  // Both carry the scene's name.
  Event<const std::string&, LoadMode> OnSceneLoaded;
  Event<const std::string&> OnSceneUnloaded;
};

}  // namespace velmora
