#include "screens/navigation/game_scene_manager.h"

#include "core/async/waits.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_statistics_collector.h"
#include "core/signals/signal_bus.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/foresight.h"
#include "engine/scene/scene_object.h"
#include "game/backend/i_firebase_state_provider.h"
#include "game/campaigns/random_area.h"
#include "game/data/consts/system_consts.h"
#include "game/data/stages/stage_data.h"
#include "game/data/stages/typed_stage_data.h"
#include "game/maps/areas/random_area_data.h"
#include "game/maps/explore/explore_dto_preprocessor.h"
#include "game/maps/explore/explore_scene_message.h"
#include "game/session/i_save_game_service.h"
#include "screens/ui/loading/i_loading_overlay.h"
#include "screens/ui/stack/i_screens_stack_manager.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

using enum GameSceneLoadMode;
using enum LoadingCanvasMode;

namespace {

constexpr int32_t GUILD_HERALD = 201;

GameSceneLoadMode SingleMode(bool forceReloadScene) { return forceReloadScene ? SingleReload : Single; }

LoadMode ToLoadMode(GameSceneLoadMode mode) {
  if (mode == Single) return LoadMode::Single;
  return mode == SingleReload ? LoadMode::SingleReload : LoadMode::Additive;
}

LoadingScreenMode ToLoadingScreenMode(LoadingCanvasMode mode) {
  if (mode == DontShow) return LoadingScreenMode::None;
  return mode == ShowAndHideAuto ? LoadingScreenMode::ProgressAutoHide : LoadingScreenMode::ProgressManualHide;
}

const CampaignStageData* CampaignStageOf(const Ref<ExploreSceneOutputDto>& output) {
  if (!output || !output->stageData) return nullptr;
  return dynamic_cast<const CampaignStageData*>(output->stageData->CurrentTypedStageData().Get());
}

bool IsGuildCampaign(const CampaignStageData& stage) {
  return stage.area && stage.area->data && stage.area->data->areaType == AreaType::Guild;
}

}  // namespace

void GameSceneManager::Initialize() {
  // Home and the stage's map are the first scenes that the loading screen covers, and the largest to read.
  engineScenes->ReadAhead({HOME_SCENE, EXPLORE_SCENE});
  sceneNavigationService->OnSceneLoaded.Add(this, [](const std::string& sceneName, LoadMode mode) {
    ErrorReportWrapper::SetContextScene(sceneName, mode == LoadMode::Additive || mode == LoadMode::AdditiveChild);
  });
}

void GameSceneManager::LoadSplashScene(GameSceneLoadMode mode) { LoadScene(SPLASH_SCENE, mode, DontShow); }

void GameSceneManager::LoadBattleScene(GameSceneLoadMode mode) {
  loadingProgressOverlay->SetLoadingDescription("Entering Battle");
  LoadScene(BATTLE_SCENE, mode, ShowAndHideAuto);
}

GameSceneLoad GameSceneManager::LoadExploreScene(Ref<ExploreSceneInputDto> input) {
  screensStackManager->CloseAllScreens();
  exploreDtoPreprocessor->Preprocess(*input);
  exploreSceneMessage->input = input;
  loadingProgressOverlay->SetLoadingDescription(input->title);
  // Each run builds its map and state machine from the input it is given, so a scene that is still loaded (a retry from
  // the stage itself) is loaded afresh rather than handed back with the last run in it.
  return LoadScene(EXPLORE_SCENE, SingleReload, ShowAndHideManually);
}

GameSceneLoad GameSceneManager::LoadHomeScene(std::optional<HomeSceneInputDto> input, LoadingCanvasMode canvasMode,
                                              SceneProgressCallback onProgress, bool forceReloadScene) {
  screensStackManager->CloseAllScreens();
  homeSceneMessage->input = std::move(input);
  loadingProgressOverlay->SetLoadingDescription("Loading");
  return LoadScene(HOME_SCENE, SingleMode(forceReloadScene), canvasMode, std::move(onProgress));
}

GameSceneLoad GameSceneManager::LoadKingdomScene(std::optional<KingdomSceneInputDto> input,
                                                 LoadingCanvasMode canvasMode, SceneProgressCallback onProgress,
                                                 bool forceReloadScene) {
  screensStackManager->CloseAllScreens();
  kingdomSceneMessage->input = input;
  loadingProgressOverlay->SetLoadingDescription("Loading");
  return LoadScene(KINGDOM_SCENE, SingleMode(forceReloadScene), canvasMode, std::move(onProgress));
}

GameSceneLoad GameSceneManager::LoadArenaScene(ArenaSceneInputDto input) {
  screensStackManager->CloseAllScreens();
  loadingProgressOverlay->SetLoadingDescription("Entering Battlegrounds");
  arenaSceneMessage->input = input;
  return LoadScene(ARENA_SCENE, Single, ShowAndHideAuto);
}

GameSceneLoad GameSceneManager::LoadGuildScene(GuildSceneInputDto input, bool forceReloadScene) {
  screensStackManager->CloseAllScreens();
  if (!backendState->IsDependencyCheckOk()) {
    alertDialogs->LoadDefaultDialog(GUILD_HERALD, GameConsts::System::GUILD_UNAVAILABLE_PLEASE_WAIT);
    return TaskFromResult(Weak<Container>());
  }
  loadingProgressOverlay->SetLoadingDescription("Loading");
  guildSceneMessage->input = input;
  return LoadScene(GUILD_SCENE, SingleMode(forceReloadScene), ShowAndHideAuto);
}

GameSceneLoad GameSceneManager::LoadCutscene(std::string sceneName, CutsceneMessageInputDto input) {
  cutsceneMessage->input = std::move(input);
  return LoadScene(std::move(sceneName), AdditiveDeactivateOthers, DontShow);
}

void GameSceneManager::NavigateToSceneByEpisodeType(EpisodeType episodeType, Ref<ExploreSceneOutputDto> output,
                                                    bool forceReloadScene) {
  exploreSceneMessage->output = output;
  // A guild's stage and the guild's campaign come back to the guild's scene, where its map opens again, wherever the
  // campaign was opened; the other campaigns' maps are the kingdom's.
  const CampaignStageData* campaignStage = CampaignStageOf(output);
  if (episodeType == EpisodeType::Guild || (campaignStage && IsGuildCampaign(*campaignStage))) {
    ReturnToGuildScene(forceReloadScene);
  } else if (campaignStage) {
    LoadKingdomScene({}, ShowAndHideManually);
  } else {
    LoadHomeScene({}, ShowAndHideAuto, {}, forceReloadScene);
  }
}

// A guild's stage can end before the online services' start-up check has, when the game began while the server was
// slow. Refused there, the guild's scene would leave the player on the stage's map: it waits for the check under the
// loading overlay instead, and should the check fail for good the story's map takes the player in.
Task<> GameSceneManager::ReturnToGuildScene(bool forceReloadScene) {
  if (!backendState->IsDependencyCheckOver()) {
    loadingProgressOverlay->SetLoadingDescription("Loading");
    loadingProgressOverlay->StartLoading();
    while (!backendState->IsDependencyCheckOver()) co_await NextFrame();
    // The load below puts up the overlay of its own.
    loadingProgressOverlay->StopLoading();
  }
  if (backendState->IsDependencyCheckOk()) {
    co_await LoadGuildScene({}, forceReloadScene);
  } else {
    co_await LoadHomeScene({}, LoadingCanvasMode::ShowAndHideAuto, {}, forceReloadScene);
  }
}

void GameSceneManager::LoadSceneWithoutLoadingCanvas(const std::string& sceneName) {
  LoadScene(sceneName, Single, DontShow);
}

GameSceneLoad GameSceneManager::LoadScene(std::string sceneName, GameSceneLoadMode mode, LoadingCanvasMode canvasMode,
                                          SceneProgressCallback onProgress) {
  if (sceneNavigationService->IsLoadingInProgress(sceneName)) co_await sceneNavigationService->DoneLoadingScenes();
  if (mode == Single || mode == Additive) {
    if (auto loaded = sceneNavigationService->GetLoadedSceneContainer(sceneName)) co_return loaded;
  }
  VortisanStatisticsCollector::Current().asyncLoadSceneRequestedScene = sceneName;
  signalBus->Fire(LoadSceneRequestedSignal{sceneName, mode});
  if (mode == AdditiveDeactivateOthersUnloadActive) co_await UnloadActiveSceneFor(sceneName);

  const auto span = ErrorReportWrapper::StartSpan("LoadScene-" + sceneName);
  const LoadSceneResult result =
      co_await sceneNavigationService->LoadScene({.sceneId = sceneName,
                                                  .loadMode = ToLoadMode(mode),
                                                  .loadingScreenMode = ToLoadingScreenMode(canvasMode),
                                                  .sceneProgressChangedCallback = std::move(onProgress)});
  if (!result.IsOk()) {
    co_await UnloadScene(sceneName);
    co_return nullptr;
  }
  if (mode == Single || mode == SingleReload) {
    saveGameService->SaveNowIfPending();
  } else if (mode != Additive) {
    DeactivateObjectsInAllScenes(sceneName);
  }
  co_return result.Value();
}

Task<> GameSceneManager::UnloadScene(std::string sceneName) {
  ReActivateUnderlyingSceneObjects(sceneName);
  co_await sceneNavigationService->UnloadScene(sceneName);
}

// What the active scene hid stays hidden, and comes back when its successor goes.
Task<> GameSceneManager::UnloadActiveSceneFor(std::string successor) {
  const std::string active = sceneNavigationService->GetActiveSceneName();
  for (const auto& object : std::exchange(hiddenObjects[active], {})) hiddenObjects[successor].push_back(object);
  return sceneNavigationService->UnloadScene(active);
}

void GameSceneManager::ForeseeUnderlying(const std::string& sceneName) {
  const auto hidden = hiddenObjects.find(sceneName);
  if (hidden == hiddenObjects.end()) return;
  std::vector<engine::SceneObject*> coming;
  for (const auto& root : hidden->second) {
    if (!root || root->IsActiveSelf() || !sceneNavigationService->IsSceneLoaded(root->GetScene().Name())) continue;
    if (const auto screen = root->Get<IPresentableScreen>(); screen && !screen->IsDisplayedInStack()) continue;
    coming.push_back(root.Get());
  }
  for (engine::SceneObject* root : coming) {
    engine::Foresight& foresight = root->GetEngine().GetForesight();
    if (!foresight.IsDrawn()) return;
    // Under the camera of its own scene, hidden with it, which frames it once it is shown.
    const engine::Camera* camera = nullptr;
    for (const engine::SceneObject* other : coming) {
      if (&other->GetScene() != &root->GetScene()) continue;
      if (const auto found = other->GetInChildren<engine::Camera>(engine::Search::IncludeInactive))
        camera = found.Get();
      if (camera) break;
    }
    foresight.Foresee(*root, engine::Foresight::Detail::Pictures, camera);
  }
}

void GameSceneManager::DeactivateObjectsInAllScenes(const std::string& additiveSceneName) {
  for (const auto& [sceneName, roots] : sceneManager->GetScenesToRootObjects()) {
    if (sceneName == additiveSceneName || sceneName == MASK_SCENE) continue;
    for (const auto& root : roots) {
      if (!root || !root->IsActiveSelf()) continue;
      hiddenObjects[additiveSceneName].push_back(root);
      root->SetActive(false);
    }
  }
}

void GameSceneManager::ReActivateUnderlyingSceneObjects(const std::string& unloadedSceneName) {
  for (const auto& root : std::exchange(hiddenObjects[unloadedSceneName], {})) {
    if (!root || !sceneNavigationService->IsSceneLoaded(root->GetScene().Name())) continue;
    // A screen that was closed in the meantime stays closed.
    const auto screen = root->Get<IPresentableScreen>();
    if (!screen || screen->IsDisplayedInStack()) root->SetActive(true);
  }
}

}  // namespace velmora
