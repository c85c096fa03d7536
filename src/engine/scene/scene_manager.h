#pragma once

#include <functional>

#include "core/ownership/event.h"
#include "engine/scene/scene.h"

namespace velmora::engine {

VELMORA_ENUM(LoadSceneMode, Single, Additive);

struct SceneLoadOptions {
  LoadSceneMode mode = LoadSceneMode::Single;
  // For an additive scene, the scene whose container is its parent; otherwise the project's is. It unloads with it.
  Weak<Scene> parent = {};
  // Run before and after the scene's own installers.
  std::function<void(Container&)> extraBindings = {};
  std::function<void(Container&)> lateBindings = {};
};

// A load in progress. While activation is not allowed, it waits at a progress of 0.9.
struct SceneLoad {
  float progress = 0;
  bool allowActivation = true;
  Task<Weak<Scene>> done;
};

// "HomeScene" is the file home_scene.xml, anywhere under content/scenes.
class SceneManager : public Tracked {
 public:
  SceneManager(Engine& engine, Container& project);
  ~SceneManager() override;

  // Throws ContentError, and leaves the loaded scenes alone, when the file is missing or broken.
  Weak<Scene> Load(const std::string& name, SceneLoadOptions options = {});
  // Loads on a later frame, away from whoever asked. A scene that replaces the others is built at the start of a frame,
  // where no scene's code is running: those it replaces are freed first, with whatever of their pictures, sprites and
  // templates nothing else holds, so that the two are never in memory together. Whatever a scene hands its successor
  // must then be held outside it, by value.
  Ref<SceneLoad> LoadAsync(std::string name, SceneLoadOptions options = {});
  void Unload(const std::string& name);
  Task<> UnloadAsync(std::string name);
  // Ends the persistent scene as well: the last thing a game does.
  void UnloadAll();

  Weak<Scene> Find(const std::string& name) const;
  bool IsLoaded(const std::string& name) const { return static_cast<bool>(Find(name)); }
  // In the order of loading, without the persistent scene.
  std::vector<Weak<Scene>> Scenes() const { return {scenes.begin(), scenes.end()}; }
  Weak<Scene> ActiveScene() const;
  bool SetActiveScene(const std::string& name);
  // Holds the objects that survive every load.
  Scene& Persistent() const { return *persistent; }
  std::vector<SceneObject*> Roots() const;

  template <class T>
  std::vector<Weak<T>> FindAll(Search search = Search::ActiveOnly) const {
    std::vector<Weak<T>> all;
    for (const SceneObject* root : Roots()) {
      for (auto& found : root->GetAllInChildren<T>(search)) all.push_back(std::move(found));
    }
    return all;
  }
  template <class T>
  Weak<T> FindFirst(Search search = Search::ActiveOnly) const {
    for (const SceneObject* root : Roots()) {
      if (auto found = root->GetInChildren<T>(search)) return found;
    }
    return {};
  }
  // The first active object with that tag.
  Weak<SceneObject> FindWithTag(std::string_view tag) const;
  // How many times all scenes have been replaced by another: whoever draws them can then let go of what it kept of
  // the last picture, which no frame shows again.
  int64_t Replacements() const { return replacements; }
  // Called as all scenes are replaced by another, once they are unloaded and before the next one is built: whoever
  // draws them lets go of all that it kept of their pictures, which no frame shows again, so that it does not stand
  // beside everything that the next one makes.
  void WhenReplacing(std::function<void()> letGo) { replacing = std::move(letGo); }

  Event<const std::string&, LoadSceneMode> onSceneLoaded;
  Event<const std::string&> onSceneUnloaded;

 private:
  Task<Weak<Scene>> RunLoad(Ref<SceneLoad> load, std::string name, SceneLoadOptions options);
  // With `freesReplaced`, what a single scene replaces is freed before it is built; only where nothing of theirs runs.
  Weak<Scene> Build(const std::string& name, SceneLoadOptions options, bool freesReplaced);
  // With `releasesUnused`, the sprites and templates that nothing uses any longer go with it.
  void Unload(Ref<Scene> scene, bool releasesUnused = true);

  Engine& engine;
  Container& project;
  Ref<Scene> persistent;
  std::vector<Ref<Scene>> scenes;
  Weak<Scene> active;
  int64_t replacements = 0;
  std::function<void()> replacing;
};

}  // namespace velmora::engine
