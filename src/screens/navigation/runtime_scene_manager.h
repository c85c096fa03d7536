/*
 * Gives the rest of the navigation code a view of the engine's scenes in which a scene is known by
 * its name, not by a handle. Callers use the interface, and the runtime class passes each call to
 * the injected engine manager. Loads and unloads are reported twice, through the returned handle
 * or task to the caller, and through the two events to everyone else, which also covers scenes
 * that somebody else loaded.
 */
#pragma once

#include "core/collections/ordered_map.h"
#include "core/di/inject.h"
#include "engine/scene/scene_manager.h"

namespace velmora {

using ScenesToRootObjects = OrderedMap<std::string, std::vector<Weak<engine::SceneObject>>>;

// The engine's scenes, by name.
class ISceneManager {
 public:
  virtual ~ISceneManager() = default;

  // With a parent's name, the new container is a child of that scene's. A refused load fails its `done`.
  virtual Ref<engine::SceneLoad> LoadSceneAsync(const std::string& sceneName, engine::LoadSceneMode loadMode,
                                                std::function<void(Container&)> extraBindings,
                                                const std::string& parentSceneName) = 0;
  virtual Task<> UnloadSceneAsync(const std::string& sceneName) = 0;
  virtual bool SetActiveScene(const std::string& sceneName) = 0;
  virtual bool IsSceneLoaded(const std::string& sceneName) const = 0;
  // Empty when the engine has no active scene.
  virtual std::string GetActiveSceneName() const = 0;
  virtual ScenesToRootObjects GetScenesToRootObjects() const = 0;

  // The mode tells listeners whether the scene replaced the others or joined them; the navigation
  // service takes its main scene from Single loads only.
  Event<const std::string&, engine::LoadSceneMode> onSceneLoaded;
  Event<const std::string&> onSceneUnloaded;
};

// The constructor hooks the engine's events up, so an instance must exist before the first load
// that listeners are to hear of.
class RuntimeSceneManager : public ISceneManager, public Tracked {
 public:
  RuntimeSceneManager();

  Ref<engine::SceneLoad> LoadSceneAsync(const std::string& sceneName, engine::LoadSceneMode loadMode,
                                        std::function<void(Container&)> extraBindings,
                                        const std::string& parentSceneName) override;
  Task<> UnloadSceneAsync(const std::string& sceneName) override { return scenes->UnloadAsync(sceneName); }
  bool SetActiveScene(const std::string& sceneName) override;
  bool IsSceneLoaded(const std::string& sceneName) const override { return scenes->IsLoaded(sceneName); }
  std::string GetActiveSceneName() const override;
  ScenesToRootObjects GetScenesToRootObjects() const override;

 private:
  Inject<engine::SceneManager> scenes;
};

}  // namespace velmora
