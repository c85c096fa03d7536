/*
 * Answers scene requests from a set of names instead of loading anything. Loading adds a name and
 * raises the loaded event before the finished task is returned, and unloading does the reverse, so
 * a caller sees the whole effect without waiting.
 */
#pragma once

#include <set>

#include "game/session/i_scene_navigation_service.h"

namespace velmora {

// Keeps the names of scenes, which load and unload at once and have no container.
class FakeSceneNavigation : public ISceneNavigationService {
 public:
  Task<LoadSceneResult> LoadScene(LoadSceneArgs args) override {
    loadedScenes.insert(args.sceneId);
    OnSceneLoaded(args.sceneId, args.loadMode);
    return TaskFromResult(LoadSceneResult(Weak<Container>()));
  }
  Task<> UnloadScene(std::string sceneId) override {
    // Only a name that was in the set is reported, so unloading "A" twice raises one event.
    if (loadedScenes.erase(sceneId) > 0) OnSceneUnloaded(sceneId);
    return {};
  }
  Task<> DoneLoadingScenes() override { return {}; }
  // Tells whether the scene is loaded but switches nothing: the active name stays `mainSceneName`.
  bool SetActiveScene(const std::string& sceneName) override { return IsSceneLoaded(sceneName); }
  Weak<Container> GetLoadedSceneContainer(const std::string&) const override { return {}; }
  bool IsLoadingInProgress(const std::string&) const override { return false; }
  bool IsSceneLoaded(const std::string& sceneName) const override { return loadedScenes.contains(sceneName); }
  std::string GetActiveSceneName() const override { return mainSceneName; }
  std::string GetMainSceneName() override { return mainSceneName; }

  std::set<std::string> loadedScenes;
  std::string mainSceneName = "HomeScene";
};

}  // namespace velmora
