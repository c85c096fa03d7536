#pragma once

#include <functional>

#include "core/ownership/event.h"
#include "engine/scene/frame_budget.h"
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

// A load in progress. While activation is not allowed, it waits at a progress of 0.9; a scene that replaces the others
// then goes on to 1 as it is built.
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
  // Loads on a later frame, away from whoever asked; where frames come in real time (BuildOverFrames by the clock), its
  // file is read and compiled on another core meanwhile. A scene that replaces
  // the others is built at the start of a frame, where no scene's code is running: those it replaces are freed first,
  // with whatever of their pictures, sprites and templates nothing else holds, so that the two are never in memory
  // together. Whatever a scene hands its successor must then be held outside it, by value. Given a budget
  // (BuildOverFrames), it is built over the starts of several frames: those it replaces leave the loaded scenes at
  // one, all of their objects inactive, so that none of their components is updated again, and are closed and then
  // freed over as many as the budget asks, their components disabled and destroyed in the order that closing them in
  // one frame gives (Dismantling); their pictures are let go of at the next; then its objects made, then bound, then
  // its installers run, as much at each as the budget allows, while it is not among the loaded scenes and only the
  // persistent one is shown. Once it is
  // whole it joins them, injected and activated, and is started, so that none of its code runs before: in one frame,
  // or, while the persistent scene covers the screen, activated from the end of one frame and started from the start of
  // the next, each over as many frames as the budget asks, its components' moments in the same order, and between
  // those frames none of it updated, hearing anything or going on with what it began to wait for. A build that throws
  // leaves nothing of the new scene.
  Ref<SceneLoad> LoadAsync(std::string name, SceneLoadOptions options = {});
  // How much of a frame a scene that replaces the others may take to build, where its frames are shown: by the clock
  // where they come in real time, as in a window; by the estimates of its steps otherwise, so that it takes the same
  // frames on every machine. With no budget, as with nothing to show, it is built whole in the frame that frees those
  // it replaces.
  void BuildOverFrames(double seconds, bool byClock) {
    buildSeconds = seconds;
    buildsByClock = byClock;
    PrepareAhead();
  }
  // The scenes that the game loads first and most, read and compiled on other cores from the moment frames come in
  // real time, so that the frame that loads the first of each finds it made.
  void ReadAhead(std::vector<std::string> names);
  void BuildInOneFrame() { buildSeconds = 0; }
  // Whether the frames come in real time, so that work can be done ahead on other cores while they go on, with no
  // frame's outcome depending on when it is done.
  bool FramesComeInRealTime() const { return buildSeconds > 0 && buildsByClock; }
  // A frame's share of other long work done while the frames show the persistent scene alone, counted as a scene's
  // building counts it; unlimited where scenes are built in one frame.
  FrameBudget FrameShare() const {
    return buildSeconds > 0 ? FrameBudget(buildSeconds, buildsByClock) : FrameBudget::Unlimited();
  }
  static constexpr double DEFAULT_BUILD_SECONDS = 0.004;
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
  // Those that a frame draws. While the persistent scene covers the whole screen (a loading screen), the scenes under
  // it are not drawn and ask for none of their pictures: whoever covers them has them foreseen before it uncovers
  // them, so that the first frame that shows them finds them made.
  std::vector<SceneObject*> DrawnRoots() const;
  void Cover(bool covers) { covered = covers; }
  bool IsCovered() const { return covered; }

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
  class Building;
  class LettingGo;

  Task<Weak<Scene>> RunLoad(Ref<SceneLoad> load, std::string name, SceneLoadOptions options);
  // Unloads the scenes that a single one replaces, to be freed once the caller's hold on them is gone.
  std::vector<Ref<Scene>> UnloadReplaced();
  void PrepareAhead();
  // With `releasesUnused`, the sprites and templates that nothing uses any longer go with it.
  void Unload(Ref<Scene> scene, bool releasesUnused = true);

  Engine& engine;
  Container& project;
  Ref<Scene> persistent;
  std::vector<Ref<Scene>> scenes;
  Weak<Scene> active;
  int64_t replacements = 0;
  std::function<void()> replacing;
  double buildSeconds = 0;
  bool buildsByClock = false;
  bool covered = false;
  std::vector<std::string> readAhead;
};

}  // namespace velmora::engine
