#include "engine/scene/scene_manager.h"

#include "core/async/frame_loop.h"
#include "core/async/waits.h"
#include "core/di/container.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/scene/component_loop.h"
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

Weak<Scene> SceneManager::Load(const std::string& sceneName, SceneLoadOptions options) {
  return Build(sceneName, std::move(options), false);
}

Weak<Scene> SceneManager::Build(const std::string& sceneName, SceneLoadOptions options, bool freesReplaced) {
  const std::string name = sceneName;
  const TemplateRef content = engine.GetAssets().RequireScene(name);
  const bool isSingle = options.mode == LoadSceneMode::Single;
  // The sprites and templates that the scenes replaced leave unused are let go of once the new scene is built, so
  // that those it uses again are not read and compiled again, and even then spared until the next replacement.
  bool releases = false;
  if (isSingle && !scenes.empty()) {
    while (!scenes.empty()) Unload(scenes.back(), false);
    ++replacements;
    releases = true;
    if (freesReplaced) engine.Loop().FreeDestroyed();
    if (replacing) RunGuarded(replacing);
  }

  const auto scene = MakeRef<Scene>(engine, name, options.parent ? options.parent->GetContainer() : project);
  scenes.push_back(scene);
  if (isSingle) active = scene;
  Container& container = scene->GetContainer();
  Instantiation objects(content, container);
  objects.BuildInto(scene->Root());
  if (options.extraBindings) RunGuarded([&] { options.extraBindings(container); });
  for (const auto& installer : scene->Root().GetAllInChildren<SceneInstaller>()) {
    RunGuarded([&] { installer->InstallBindings(container); });
  }
  if (options.lateBindings) RunGuarded([&] { options.lateBindings(container); });
  objects.Finish();
  if (!scene->Root().IsDestroyed()) RunGuarded([&] { container.Start(); });
  if (releases) {
    engine.GetAssets().SpareUnused();
    engine.GetAssets().ReleaseUnused();
  }
  onSceneLoaded(name, options.mode);
  return scene;
}

Ref<SceneLoad> SceneManager::LoadAsync(std::string name, SceneLoadOptions options) {
  const auto load = MakeRef<SceneLoad>();
  load->done = RunLoad(load, std::move(name), std::move(options));
  return load;
}

Task<Weak<Scene>> SceneManager::RunLoad(Ref<SceneLoad> load, std::string name, SceneLoadOptions options) {
  co_await NextFrame();
  engine.GetAssets().RequireScene(name);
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
  const Weak<Scene> scene = Build(name, std::move(options), isSingle);
  load->progress = 1;
  co_return scene;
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

Weak<SceneObject> SceneManager::FindWithTag(std::string_view tag) const {
  for (SceneObject* root : Roots()) {
    if (auto found = FindTagged(*root, tag)) return found;
  }
  return {};
}

}  // namespace velmora::engine
