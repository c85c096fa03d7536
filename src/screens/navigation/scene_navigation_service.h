/*
 * Declares the service that queues scene loads and answers which scenes are ready for use. A scene
 * moves from a ticket in loadRequests to loadingScene and then to containers, and passes through
 * unloadingScenes on its way out. Public calls and engine events both change this state.
 */
#pragma once

#include <map>
#include <set>

#include "core/random/random.h"
#include "game/session/i_scene_navigation_service.h"
#include "screens/navigation/runtime_scene_manager.h"

namespace velmora {

class IEventSystemUtil;
class ILoadingOverlay;
class ILoadingProgressOverlay;

class SceneNavigationService : public ISceneNavigationService, public IDisposable, public Tracked {
 public:
  SceneNavigationService();
  void Dispose() override;

  Task<LoadSceneResult> LoadScene(LoadSceneArgs args) override;
  Task<> UnloadScene(std::string sceneId) override;
  Task<> DoneLoadingScenes() override;
  bool SetActiveScene(const std::string& sceneName) override { return sceneManager->SetActiveScene(sceneName); }

  Weak<Container> GetLoadedSceneContainer(const std::string& sceneId) const override;
  bool IsLoadingInProgress(const std::string& sceneName) const override { return loadingScene == sceneName; }
  // Answers from the containers recorded here, not from the engine: false during a load and from
  // the start of an unload.
  bool IsSceneLoaded(const std::string& sceneName) const override { return containers.contains(sceneName); }
  std::string GetActiveSceneName() const override { return sceneManager->GetActiveSceneName(); }
  std::string GetMainSceneName() override;

 private:
  // The returned guard must be kept in a variable; a discarded one runs its undo at once.
  ScopeGuard WhileAlive(std::function<void()> undo);
  ILoadingOverlay* OverlayFor(LoadingScreenMode mode) const;
  bool HasAllowedParent(const LoadSceneArgs& args) const;
  Task<LoadSceneResult> LoadEngineScene(LoadSceneArgs args);
  Task<bool> FollowProgress(LoadSceneArgs args, Ref<engine::SceneLoad> load);
  void UpdateProgress(const LoadSceneArgs& args, float progress) const;
  void OnEngineSceneLoaded(const std::string& sceneName, engine::LoadSceneMode mode);
  void OnEngineSceneUnloaded(const std::string& sceneName);

  Inject<ILoadingOverlay> loadingOverlay;
  Inject<ILoadingProgressOverlay> loadingProgressOverlay;
  Inject<IEventSystemUtil> eventSystemUtil;
  Inject<ISceneManager> sceneManager;
  // Weak, because the scene owns its container; an entry can expire before it is erased.
  std::map<std::string, Weak<Container>> containers;
  std::optional<std::string> loadingScene;
  std::set<std::string> unloadingScenes;
  // The tickets of the unanswered requests; the lowest has the turn.
  std::set<int64_t> loadRequests;
  int64_t nextTicket = 0;
  // The last scene loaded in Single mode, and the parent of AdditiveChild loads. Empty until first
  // needed or seen.
  std::string mainSceneName;
  Random random;
  bool isDisposed = false;
};

}  // namespace velmora
