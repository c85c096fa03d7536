#include "engine/scene/scene_manager.h"

#include "core/async/frame_loop.h"
#include "core/async/waits.h"
#include "core/di/container.h"
#include "core/ownership/scope_guard.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/component_loop.h"
#include "engine/scene/dismantling.h"
#include "engine/templates/instantiation.h"

namespace velmora::engine {
namespace {

constexpr float HELD_PROGRESS = 0.9f;

Weak<SceneObject> FindTagged(SceneObject& object, std::string_view tag) {
  if (!object.IsActive()) return {};
  if (object.Tag() == tag) return &object;
  for (const auto& child : object.Children()) {
    if (auto found = FindTagged(*child, tag)) return found;
  }
  return {};
}

}  // namespace

SceneManager::SceneManager(Engine& engine, Container& project)
    : engine(engine), project(project), persistent(MakeRef<Scene>(engine, "Persistent", project)) {
  Instantiation::Activate(persistent->Root());
}

SceneManager::~SceneManager() = default;

// The building of one scene, in steps that a budget can spread over frames. Until it is finished its scene is not
// among the loaded ones, nothing of it is injected and none of its code runs; abandoned or failed, it is closed.
class SceneManager::Building {
 public:
  // What running a scene's installer may be expected to take.
  static constexpr double INSTALL_SECONDS_PER_INSTALLER = 0.25e-3;

  Building(SceneManager& manager, const std::string& name, const TemplateRef& content, SceneLoadOptions options,
           bool replaced)
      : manager(manager),
        options(std::move(options)),
        replaced(replaced),
        scene(MakeRef<Scene>(manager.engine, name,
                             this->options.parent ? this->options.parent->GetContainer() : manager.project)),
        objects(content, scene->GetContainer()) {}
  Building(const Building&) = delete;
  ~Building() {
    EndQuiet();
    if (startsHeld) manager.engine.Loop().HoldStarts(nullptr);
    if (!finished) scene->Close();
  }

  // Makes, binds and installs, until the budget is spent; whether that is all done.
  bool Advance(FrameBudget& budget) {
    if (installed) return true;
    if (!objects.BuildSomeInto(scene->Root(), budget)) return false;
    const auto installers = scene->Root().GetAllInChildren<SceneInstaller>();
    const double estimate = INSTALL_SECONDS_PER_INSTALLER * static_cast<double>(installers.size() + 1);
    if (!budget.HasRoomFor(estimate)) return false;
    Container& container = scene->GetContainer();
    if (options.extraBindings) RunGuarded([&] { options.extraBindings(container); });
    for (const auto& installer : installers) {
      RunGuarded([&] { installer->InstallBindings(container); });
    }
    if (options.lateBindings) RunGuarded([&] { options.lateBindings(container); });
    budget.Pay(estimate);
    installed = true;
    return true;
  }
  float Progress() const { return installed ? 1 : objects.BuildProgress(); }
  double EstimateFinish() const { return objects.EstimateFinish(); }

  // Joins the loaded scenes, injected, activated and started.
  Weak<Scene> Finish() {
    Activate();
    return Start();
  }
  // Joins the loaded scenes, injected and activated: its components are created and enabled, in the order in which
  // Finish would have them, but with `holdsStarts` none of them is started until Start, which runs its container's
  // initialisers first.
  void Activate(bool holdsStarts = false) {
    BeginActivation(holdsStarts);
    objects.Finish();
  }
  Weak<Scene> Start() {
    if (std::exchange(startsHeld, false)) manager.engine.Loop().HoldStarts(nullptr);
    StartContainer();
    return Started();
  }

  // Activate and Start spread over frames, a budget's share at each call: the scene joins the loaded ones and its
  // components are injected, created and enabled (ActivateSome), then its container is started and then its components
  // (StartSome), each in the order that one frame gives them. Between the shares it is quiet: none of it hears an
  // event, none of it is updated, and what its code began to wait for, or posted, waits until it is all started, as
  // though all of it had come at the frame that finishes it.
  void BeginActivation(bool holdsStarts) {
    finished = true;
    manager.scenes.push_back(scene);
    if (options.mode == LoadSceneMode::Single) manager.active = scene;
    if (holdsStarts) manager.engine.Loop().HoldStarts(&*scene);
    startsHeld = holdsStarts;
  }
  bool ActivateSome(FrameBudget& budget) {
    return InQuiet([&] { return objects.FinishSome(budget); });
  }
  // Whether it is all started, and heard again: then Started gives it.
  bool StartSome(FrameBudget& budget) {
    const bool done = InQuiet([&] {
      if (!std::exchange(containerStarted, true)) {
        StartContainer();
        budget.Pay(START_SECONDS_PER_INITIALISER);
        // Initialisers that spend the share, as those that handle a stage's outcome, have the frame to themselves,
        // and the components start from the next.
        if (budget.IsSpent()) return false;
      }
      return manager.engine.Loop().StartSome(budget);
    });
    if (!done) return false;
    EndQuiet();
    if (std::exchange(startsHeld, false)) manager.engine.Loop().HoldStarts(nullptr);
    return true;
  }
  Weak<Scene> Started() {
    // The sprites and templates that the scenes replaced leave unused are let go of once the new scene is built, so
    // that those it uses again are not read and compiled again, and even then spared until the next replacement.
    if (replaced) {
      manager.engine.GetAssets().SpareUnused();
      manager.engine.GetAssets().ReleaseUnused();
    }
    manager.onSceneLoaded(scene->Name(), options.mode);
    return scene;
  }
  // What its container's initialisers may be expected to take together, for a budget.
  static constexpr double START_SECONDS_PER_INITIALISER = 2e-3;

 private:
  SceneManager& manager;
  SceneLoadOptions options;
  bool replaced;
  Ref<Scene> scene;
  Instantiation objects;
  void StartContainer() {
    Container& container = scene->GetContainer();
    if (!scene->Root().IsDestroyed()) RunGuarded([&] { container.Start(); });
  }
  template <class Share>
  bool InQuiet(Share share) {
    quiet = true;
    Hush(false);
    manager.engine.Frames().SetAside(&aside);
    const ScopeGuard hushed([this] {
      manager.engine.Frames().SetAside(nullptr);
      Hush(true);
    });
    return share();
  }
  void EndQuiet() {
    if (!std::exchange(quiet, false)) return;
    Hush(false);
    manager.engine.Frames().Restore(aside);
  }
  // Its components, what is heard with them and what its container made: each flag once, whatever their number.
  void Hush(bool hushed) {
    scene->SetQuiet(hushed);
    if (const Lifetime& made = scene->GetContainer().GetLifetime(); made.IsAlive()) made.SetMuted(hushed);
  }

  bool installed = false;
  bool finished = false;
  bool startsHeld = false;
  bool containerStarted = false;
  bool quiet = false;
  FrameLoop::Aside aside;
};

// The scenes that a single one replaces, let go of over frames. At the first step they all leave the loaded scenes and
// their objects go inactive, so that none of their components is updated or started again and their routines stop;
// then they are closed one after another in the order in which Unload closes them (a scene after those whose container
// is within its own), each component disabled and destroyed in the order that one frame gives, as much at each frame
// as its budget allows; then they are freed the same way. Abandoned, it ends at once.
class SceneManager::LettingGo {
 public:
  explicit LettingGo(SceneManager& manager) : manager(manager) {
    std::vector<Ref<Scene>> left(manager.scenes.begin(), manager.scenes.end());
    while (!left.empty()) Order(left.back(), left);
    manager.scenes.clear();
    ++manager.replacements;
    for (auto& closing : closings) closing.dismantling = std::make_unique<Dismantling>(closing.scene->Root());
    Silence();
  }
  LettingGo(const LettingGo&) = delete;
  ~LettingGo() {
    FrameBudget whole = FrameBudget::Unlimited();
    Advance(whole);
  }

  // Whether all of them are closed and freed, but for what others still hold. Between the frames, their components
  // hear nothing; within a frame, all of them hear what one frame's letting go would have let them hear.
  bool Advance(FrameBudget& budget) {
    for (auto& closing : closings) {
      if (!closing.scene) continue;
      closing.scene->SetQuiet(false);
      closing.scene->GetContainer().GetLifetime().SetMuted(false);
    }
    const ScopeGuard silence([this] { Silence(); });
    for (; closed < closings.size(); ++closed) {
      Closing& closing = closings[closed];
      if (!closing.dismantling->Destroy(budget)) return false;
      closing.scene->EndClosing();
      manager.onSceneUnloaded(closing.scene->Name());
    }
    // The loop's lists let go of the components that no longer run, so that they are freed with their objects.
    if (!std::exchange(listsLetGo, true)) manager.engine.Loop().FreeDestroyed();
    for (; freed < closings.size(); ++freed) {
      Closing& closing = closings[freed];
      if (!closing.dismantling->Free(budget)) return false;
      closing.dismantling.reset();
      closing.scene = {};
    }
    return true;
  }

 private:
  // Each scene until it is freed, its components and whatever is heard with them, by one flag; and until it is
  // closed, whatever its container made, its services and view models among them, or what is heard with them.
  void Silence() {
    for (auto& closing : closings) {
      if (closing.scene) closing.scene->SetQuiet(true);
    }
    for (size_t each = closed; each < closings.size(); ++each) {
      closings[each].scene->GetContainer().GetLifetime().SetMuted(true);
    }
  }

  struct Closing {
    Ref<Scene> scene;
    std::unique_ptr<Dismantling> dismantling;
  };

  void Order(const Ref<Scene>& scene, std::vector<Ref<Scene>>& left) {
    if (std::erase(left, scene) == 0) return;
    for (const auto& other : std::vector(left)) {
      if (other->GetContainer().Parent() == &scene->GetContainer()) Order(other, left);
    }
    closings.push_back({scene, nullptr});
  }

  SceneManager& manager;
  std::vector<Closing> closings;
  size_t closed = 0;
  size_t freed = 0;
  bool listsLetGo = false;
};

Weak<Scene> SceneManager::Load(const std::string& sceneName, SceneLoadOptions options) {
  const std::string name = sceneName;
  const TemplateRef content = engine.GetAssets().RequireScene(name);
  const bool replaces = options.mode == LoadSceneMode::Single && !scenes.empty();
  if (replaces) {
    UnloadReplaced();
    if (replacing) RunGuarded(replacing);
  }
  Building building(*this, name, content, std::move(options), replaces);
  FrameBudget whole = FrameBudget::Unlimited();
  building.Advance(whole);
  return building.Finish();
}

std::vector<Ref<Scene>> SceneManager::UnloadReplaced() {
  std::vector<Ref<Scene>> replaced(scenes.begin(), scenes.end());
  while (!scenes.empty()) Unload(scenes.back(), false);
  ++replacements;
  return replaced;
}

Ref<SceneLoad> SceneManager::LoadAsync(std::string name, SceneLoadOptions options) {
  const auto load = MakeRef<SceneLoad>();
  // Where frames come in real time its file is read and compiled on another core as they go on, and the frame that
  // takes it finds it made or waits for the rest; elsewhere it is read where it is taken.
  if (buildSeconds > 0 && buildsByClock) engine.GetAssets().PrepareScene(name);
  load->done = RunLoad(load, std::move(name), std::move(options));
  return load;
}

Task<Weak<Scene>> SceneManager::RunLoad(Ref<SceneLoad> load, std::string name, SceneLoadOptions options) {
  co_await NextFrame();
  const TemplateRef content = engine.GetAssets().RequireScene(name);
  load->progress = HELD_PROGRESS;
  const bool isSingle = options.mode == LoadSceneMode::Single;
  // The code that asked for a replacement may belong to a scene that it replaces, and runs until its frame is over:
  // the next one starts with no scene's code on the way.
  const auto nextFrame = [this, isSingle] {
    return isSingle ? engine.Frames().Poll(FrameStage::TimeUpdate, [] { return true; }, {WaitDue::Clock::NextFrame})
                    : NextFrame();
  };
  do {
    co_await nextFrame();
  } while (!load->allowActivation);
  const bool replaces = isSingle && !scenes.empty();
  if (buildSeconds <= 0) {
    if (replaces) {
      UnloadReplaced();
      engine.Loop().FreeDestroyed();
      if (replacing) RunGuarded(replacing);
    }
    Building building(*this, name, content, std::move(options), replaces);
    FrameBudget whole = FrameBudget::Unlimited();
    building.Advance(whole);
    load->progress = 1;
    co_return building.Finish();
  }

  if (replaces) {
    // Let go of a frame's share at a time; then whoever draws them lets go of their pictures at the next.
    FrameBudget budget(buildSeconds, buildsByClock);
    LettingGo lettingGo(*this);
    while (!lettingGo.Advance(budget)) {
      co_await nextFrame();
      budget = FrameBudget(buildSeconds, buildsByClock);
    }
    co_await nextFrame();
    if (replacing) RunGuarded(replacing);
    co_await nextFrame();
  }
  Building building(*this, name, content, std::move(options), replaces);
  while (true) {
    FrameBudget budget(buildSeconds, buildsByClock);
    if (building.Advance(budget) && budget.HasRoomFor(building.EstimateFinish())) break;
    load->progress = HELD_PROGRESS + (1 - HELD_PROGRESS) * 0.99f * building.Progress();
    co_await nextFrame();
  }
  load->progress = 1;
  // One loaded beside the others, as the battle over its map, is built a few objects at a frame as well, and joins
  // them whole at the frame that finishes it.
  if (!covered || !isSingle) co_return building.Finish();
  // Under the loading screen, which alone is drawn, its activation and its start take a frame each: it is activated
  // once the rest of this frame has run, and its container and components are started as the next begins, before
  // anything else of it runs, so that between the two only the frame's drawing comes.
  co_await WaitForEndOfFrame();
  building.BeginActivation(true);
  for (FrameBudget share = FrameShare(); !building.ActivateSome(share); share = FrameShare()) co_await nextFrame();
  co_await nextFrame();
  for (FrameBudget share = FrameShare(); !building.StartSome(share); share = FrameShare()) co_await nextFrame();
  co_return building.Started();
}

void SceneManager::ReadAhead(std::vector<std::string> names) {
  readAhead = std::move(names);
  PrepareAhead();
}

void SceneManager::PrepareAhead() {
  if (buildSeconds <= 0 || !buildsByClock) return;
  for (const auto& name : std::exchange(readAhead, {})) {
    if (engine.GetAssets().HasScene(name)) engine.GetAssets().PrepareScene(name);
  }
}

void SceneManager::Unload(const std::string& name) {
  if (const auto scene = Find(name)) Unload(scene.Lock());
}

Task<> SceneManager::UnloadAsync(std::string name) {
  const Weak<Scene> scene = Find(name);
  co_await NextFrame();
  if (scene) Unload(scene.Lock());
}

void SceneManager::Unload(Ref<Scene> scene, bool releasesUnused) {
  if (std::erase(scenes, scene) == 0) return;
  for (const auto& other : std::vector(scenes)) {
    if (other->GetContainer().Parent() == &scene->GetContainer()) Unload(other, releasesUnused);
  }
  scene->Close();
  engine.Loop().FreeAtFrameEnd(scene);
  if (releasesUnused) engine.GetAssets().ReleaseUnused();
  onSceneUnloaded(scene->Name());
}

void SceneManager::UnloadAll() {
  StopTasks();
  while (!scenes.empty()) Unload(scenes.back());
  persistent->Root().DestroyChildren();
  for (const auto& component : std::vector(persistent->Root().Components())) component->Remove();
}

Weak<Scene> SceneManager::Find(const std::string& name) const {
  for (const auto& scene : scenes) {
    if (scene->Name() == name) return scene;
  }
  return {};
}

Weak<Scene> SceneManager::ActiveScene() const { return active || scenes.empty() ? active : scenes.front(); }

bool SceneManager::SetActiveScene(const std::string& name) {
  const auto scene = Find(name);
  if (scene) active = scene;
  return static_cast<bool>(scene);
}

std::vector<SceneObject*> SceneManager::Roots() const {
  std::vector<SceneObject*> roots;
  for (const auto& scene : scenes) roots.push_back(&scene->Root());
  roots.push_back(&persistent->Root());
  return roots;
}

std::vector<SceneObject*> SceneManager::DrawnRoots() const {
  if (covered) return {&persistent->Root()};
  return Roots();
}

Weak<SceneObject> SceneManager::FindWithTag(std::string_view tag) const {
  for (SceneObject* root : Roots()) {
    if (auto found = FindTagged(*root, tag)) return found;
  }
  return {};
}

}  // namespace velmora::engine
