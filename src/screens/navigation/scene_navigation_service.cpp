/*
 * Runs scene loads one at a time and keeps the container of each scene it loaded. A request turns
 * input off, shows its overlay, waits for its turn and for a running unload of the same scene,
 * then either answers with the known container or has the engine load the scene while progress is
 * reported each frame. Scope guards undo each step on every way out, failures included. Engine
 * events keep the container map and the main scene's name right when scenes come or go by other
 * means.
 */
#include "screens/navigation/scene_navigation_service.h"

#include "core/async/frame_loop.h"
#include "core/async/waits.h"
#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "screens/ui/loading/i_loading_overlay.h"
#include "screens/ui/motion/event_system_util.h"

namespace velmora {

using namespace engine;

namespace {

// While activation is held back, the load may not finish by itself, so the first loop in
// FollowProgress ends at this progress and not only at completion.
constexpr float READY_PROGRESS = 0.85f;

bool ShowsProgress(LoadingScreenMode mode) {
  return mode == LoadingScreenMode::ProgressAutoHide || mode == LoadingScreenMode::ProgressManualHide;
}

bool IsManualHide(LoadingScreenMode mode) {
  return mode == LoadingScreenMode::OverlayManualHide || mode == LoadingScreenMode::ProgressManualHide;
}

LoadSceneMode EngineMode(LoadMode mode) {
  return mode == LoadMode::Single || mode == LoadMode::SingleReload ? LoadSceneMode::Single : LoadSceneMode::Additive;
}

LoadSceneResult LoadFailure() {
  return {LoadSceneError{"One of the loading progress tasks have failed.", LoadSceneErrorCode::LoadingTasksFailed},
          ResultErrorReportMode::Error};
}

// Get throws when the load failed; the failure is logged and becomes an empty reference for the
// caller to test. Call it only once `done` has stopped running.
Weak<Scene> SceneOf(const SceneLoad& load) {
  try {
    return load.done.Get();
  } catch (const std::exception& failure) {
    VortisanLogger::LogError(failure.what());
    return {};
  }
}

}  // namespace

SceneNavigationService::SceneNavigationService() {
  sceneManager->onSceneLoaded.Add(this, &SceneNavigationService::OnEngineSceneLoaded);
  sceneManager->onSceneUnloaded.Add(this, &SceneNavigationService::OnEngineSceneUnloaded);
}

void SceneNavigationService::Dispose() {
  // Set before the tasks are stopped, so that guards released by stopping them undo nothing.
  isDisposed = true;
  sceneManager->onSceneLoaded.RemoveAll(this);
  sceneManager->onSceneUnloaded.RemoveAll(this);
  StopTasks();
}

Task<LoadSceneResult> SceneNavigationService::LoadScene(LoadSceneArgs args) {
  VortisanLogger::LogMessage(Format("Load Scene Requested: {0} loadMode: {1}", args.sceneId, args.loadMode));
  eventSystemUtil->SetEnabled(false);
  // Guards run in reverse order of their declaration: the ticket is given up first, then the
  // overlay stops, and input comes back last.
  const auto inputOff = WhileAlive([this] { eventSystemUtil->SetEnabled(true); });
  ScopeGuard overlayShown;
  if (ILoadingOverlay* overlay = OverlayFor(args.loadingScreenMode)) {
    overlay->StartLoading();
    overlayShown = WhileAlive([overlay] { overlay->StopLoading(); });
  }

  const int64_t ticket = nextTicket++;
  loadRequests.insert(ticket);
  const auto queued = WhileAlive([this, ticket] { loadRequests.erase(ticket); });
  // With tickets 4 and 5 open, 5 waits until the guard of 4 erases it. The set cannot be empty
  // here, since it holds this request's own ticket.
  co_await WaitUntil([&] { return *loadRequests.begin() == ticket && !unloadingScenes.contains(args.sceneId); });

  // Tested after the wait, because an earlier request in the queue may have loaded the same scene
  // meanwhile.
  if (args.loadMode != LoadMode::SingleReload && IsSceneLoaded(args.sceneId)) {
    co_return GetLoadedSceneContainer(args.sceneId);
  }
  if (!HasAllowedParent(args)) {
    co_return LoadSceneResult({"Parent scene is not loaded!", LoadSceneErrorCode::NotAllowedParentScene},
                              ResultErrorReportMode::None);
  }
  // From here until the new load succeeds, IsSceneLoaded is false for the scene, so a reload does
  // not hand out the old container.
  containers.erase(args.sceneId);
  const LoadSceneResult result = co_await LoadEngineScene(args);
  // Dismissing the guard leaves the overlay up for the caller to hide. A failed load or an already
  // loaded scene does not get here with the guard released, so the overlay stops even in a manual
  // mode.
  if (result.IsOk() && IsManualHide(args.loadingScreenMode)) overlayShown.Dismiss();
  co_return result;
}

// A game that is shutting down has nothing left to restore.
ScopeGuard SceneNavigationService::WhileAlive(std::function<void()> undo) {
  // The weak reference covers a service destroyed while a coroutine still holds the guard; the
  // flag covers one that is disposed but still exists.
  return ScopeGuard([self = Weak(this), undo = std::move(undo)] {
    if (self && !self->isDisposed) RunGuarded(undo);
  });
}

ILoadingOverlay* SceneNavigationService::OverlayFor(LoadingScreenMode mode) const {
  if (mode == LoadingScreenMode::None) return nullptr;
  return ShowsProgress(mode) ? &*loadingProgressOverlay : &*loadingOverlay;
}

bool SceneNavigationService::HasAllowedParent(const LoadSceneArgs& args) const {
  // Without a list any parent will do, while an empty list refuses every one, as any_of finds
  // nothing in it.
  if (args.loadMode != LoadMode::AdditiveChild || !args.allowedParentScenes) return true;
  return std::ranges::any_of(*args.allowedParentScenes, [this](const auto& name) { return IsSceneLoaded(name); });
}

Task<LoadSceneResult> SceneNavigationService::LoadEngineScene(LoadSceneArgs args) {
  // One optional is enough because the ticket queue lets a single request in at a time.
  loadingScene = args.sceneId;
  const auto loading = WhileAlive([this] { loadingScene.reset(); });
  const std::string parent = args.loadMode == LoadMode::AdditiveChild ? GetMainSceneName() : "";
  const auto load = sceneManager->LoadSceneAsync(args.sceneId, EngineMode(args.loadMode), args.extraBindings, parent);
  const bool tasksSucceeded = co_await FollowProgress(args, load);
  const Weak<Scene> scene = SceneOf(*load);
  if (!scene) co_return LoadFailure();

  const Weak<Container> container = &scene->GetContainer();
  SetActiveScene(args.sceneId);
  RunGuarded([&] { OnSceneLoaded(args.sceneId, args.loadMode); });
  // Tested again because OnSceneLoaded may have led to the scene's removal. During that call the
  // container is not yet recorded, so IsSceneLoaded still says false.
  if (scene) containers[args.sceneId] = container;
  // Failed tasks turn the result into a failure, yet the scene stays loaded and its container
  // stays recorded.
  co_return tasksSucceeded ? LoadSceneResult(container) : LoadFailure();
}

// Ends a frame after the engine's load, with the outcome of the tasks that the overlay was given.
Task<bool> SceneNavigationService::FollowProgress(LoadSceneArgs args, Ref<SceneLoad> load) {
  const bool waitsForTasks = args.loadingScreenMode == LoadingScreenMode::ProgressAutoHide;
  // Activation is held back only if tasks are pending at the start, so that the new scene does not
  // appear before they end.
  load->allowActivation = !waitsForTasks || !loadingProgressOverlay->HasPendingTasks();
  while (load->done.IsRunning() && load->progress < READY_PROGRESS) {
    UpdateProgress(args, load->progress);
    co_await NextFrame();
  }
  bool tasksSucceeded = true;
  if (waitsForTasks) {
    UpdateProgress(args, random.Next(1, 10) % 2 == 1 ? 0.97f : 0.96f);
    co_await NextFrame();
    tasksSucceeded = co_await loadingProgressOverlay->WaitForTasks();
    // Without this release the loop below could wait forever on a load that was held back.
    load->allowActivation = true;
  }
  while (load->done.IsRunning()) {
    UpdateProgress(args, 0.99f);
    co_await NextFrame();
  }
  UpdateProgress(args, 1);
  // Gives full progress one frame on screen before the caller's guard stops the overlay.
  co_await NextFrame();
  co_return tasksSucceeded;
}

void SceneNavigationService::UpdateProgress(const LoadSceneArgs& args, float progress) const {
  if (ShowsProgress(args.loadingScreenMode)) loadingProgressOverlay->UpdateProgress(progress);
  // The callback hears of progress in every loading screen mode, also those without a progress
  // bar.
  if (!args.sceneProgressChangedCallback) return;
  RunGuarded([&] { args.sceneProgressChangedCallback(args.sceneId, args.loadMode, progress); });
}

Task<> SceneNavigationService::UnloadScene(std::string sceneId) {
  // A second unload of the same scene returns at once and does not wait for the first.
  if (!unloadingScenes.insert(sceneId).second) {
    VortisanLogger::LogError("Cannot unload scene " + sceneId + " because it already unloading");
    co_return;
  }
  const auto unloading = WhileAlive([this, sceneId] { unloadingScenes.erase(sceneId); });
  // Done before the engine is asked, so the scene counts as not loaded as soon as its unload
  // begins, and a stale entry goes even if the engine no longer has the scene.
  containers.erase(sceneId);
  if (!sceneManager->IsSceneLoaded(sceneId)) co_return;
  co_await sceneManager->UnloadSceneAsync(sceneId);
  co_await NextFrame();
}

Task<> SceneNavigationService::DoneLoadingScenes() {
  // A request still waiting for its turn does not count, because loadingScene is set only when the
  // engine load starts.
  co_await WaitWhile([this] { return loadingScene.has_value(); });
}

Weak<Container> SceneNavigationService::GetLoadedSceneContainer(const std::string& sceneId) const {
  const auto found = containers.find(sceneId);
  return found == containers.end() ? nullptr : found->second;
}

std::string SceneNavigationService::GetMainSceneName() {
  // Needed until a Single load has been seen, as the first scene may have been up before this
  // service subscribed.
  if (mainSceneName.empty()) mainSceneName = GetActiveSceneName();
  return mainSceneName;
}

void SceneNavigationService::OnEngineSceneLoaded(const std::string& sceneName, LoadSceneMode mode) {
  if (mode == LoadSceneMode::Single) mainSceneName = sceneName;
}

void SceneNavigationService::OnEngineSceneUnloaded(const std::string& sceneName) {
  // Scenes also go without UnloadScene, for example when a Single load replaces them, so the
  // clean-up is repeated here.
  containers.erase(sceneName);
  unloadingScenes.erase(sceneName);
  OnSceneUnloaded(sceneName);
}

}  // namespace velmora
