/*
 * Forwards scene calls by name to the engine and repeats the engine's load and unload events as
 * its own, so that its users need not subscribe to the engine. It keeps no scene state: each
 * answer is read from the engine at the time of the call.
 */
#include "screens/navigation/runtime_scene_manager.h"

#include "core/log/vortisan_logger.h"

namespace velmora {

using namespace engine;

RuntimeSceneManager::RuntimeSceneManager() {
  scenes->onSceneLoaded.Add(this, [this](const std::string& name, LoadSceneMode mode) { onSceneLoaded(name, mode); });
  scenes->onSceneUnloaded.Add(this, [this](const std::string& name) { onSceneUnloaded(name); });
}

Ref<SceneLoad> RuntimeSceneManager::LoadSceneAsync(const std::string& sceneName, LoadSceneMode loadMode,
                                                   std::function<void(Container&)> extraBindings,
                                                   const std::string& parentSceneName) {
  // The parent is looked up by name when the load is requested, not when it finishes, so it must
  // already exist at this point.
  return scenes->LoadAsync(
      sceneName,
      {.mode = loadMode, .parent = scenes->Find(parentSceneName), .extraBindings = std::move(extraBindings)});
}

bool RuntimeSceneManager::SetActiveScene(const std::string& sceneName) {
  if (scenes->SetActiveScene(sceneName)) return true;
  VortisanLogger::LogReportedError("Tried to set an unload scene '" + sceneName + "' as active!");
  return false;
}

std::string RuntimeSceneManager::GetActiveSceneName() const {
  const auto active = scenes->ActiveScene();
  return active ? active->Name() : "";
}

ScenesToRootObjects RuntimeSceneManager::GetScenesToRootObjects() const {
  ScenesToRootObjects roots;
  // The result is a snapshot with weak entries, so objects may expire after the call. Scenes are
  // keyed by name alone: of two with the same name, the later one replaces the earlier one's
  // objects.
  for (const auto& scene : scenes->Scenes()) roots[scene->Name()] = scene->RootObjects();
  return roots;
}

}  // namespace velmora
