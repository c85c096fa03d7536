/*
 * Loads the save and the shared resources together, starts the services that depend on them, then
 * releases the callbacks that waited for the game. Progress from both loads is merged into one
 * fraction. Lookups of the local player pass through to GameFlow, so they follow a replaced
 * player.
 */
#include "game/session/game_loader.h"

#include "core/async/waits.h"
#include "core/log/error_report_wrapper.h"
#include "game/arena/arena_manager.h"
#include "game/save/file/data_saver.h"
#include "game/services/notifications/i_device_notifications_helper.h"
#include "game/session/game_flow.h"
#include "game/session/i_resources_loader.h"

namespace velmora {

std::string GameLoader::Caption(SaveLoadingState state) {
  switch (state) {
    case SaveLoadingState::StartInit:
      return "Welcome";
    case SaveLoadingState::StartConnecting:
      return "Game Center";
    case SaveLoadingState::StartLoading:
      return "Loading saved data";
    case SaveLoadingState::StartComparing:
      return "Checking data";
    case SaveLoadingState::Done:
      break;
  }
  return "Loading resources";
}

void GameLoader::Initialize() {
  gameDataManager->OnBlocked.Add(this, &GameLoader::HandleBlocked);
  gameFlow->onPlayerReplaced.Add(this, &GameLoader::HandlePlayerReplaced);
}

Task<> GameLoader::StartLoading() {
  // A second call ends at once, without waiting for the first to finish loading.
  if (std::exchange(didStartLoading, true)) co_return;
  const auto span = ErrorReportWrapper::StartSpan("GameLoader.WaitForLoadingComplete");
  // Each handler is attached before its load starts, so that progress raised during the call is
  // heard.
  gameDataManager->onProgress.Add(this, &GameLoader::DataProgressUpdate);
  gameDataManager->Load();
  resourcesLoader->onProgress.Add(this, &GameLoader::RecourcesProgressUpdate);
  resourcesLoader->Load();
  co_await WaitUntil([this] { return resourcesLoader->DidFinishLoading() && gameDataManager->DidFinishLoading(); });

  dataSaver->SetEnabledSaving(false);
  deviceNotificationsHelper->Init();
  gameFlow->Init();
  arenaManager->Init();
  gameDataManager->onProgress.Remove(this, &GameLoader::DataProgressUpdate);
  resourcesLoader->onProgress.Remove(this, &GameLoader::RecourcesProgressUpdate);

  // Set before the callbacks run, so one that calls RunWhenGameReady again is served at once. The
  // exchange empties the list first, so the loop does not walk a vector that could change.
  isGameReady = true;
  for (const auto& action : std::exchange(waiting, {})) action();
  onGameReadyToStart();
}

void GameLoader::DataProgressUpdate(GameDataManager::LoadingState state, float progress) {
  // The save fills the first half: 0.6 of it shows as 0.3.
  onProgress(progress * 0.5f, Caption(state));
}

void GameLoader::RecourcesProgressUpdate(float progress) {
  // Resources fill the second half, so 0.4 shows as 0.7. Their progress is dropped until the save
  // has loaded, or the bar would jump ahead and fall back.
  if (gameDataManager->DidFinishLoading()) onProgress(progress * 0.5f + 0.5f, Caption(SaveLoadingState::Done));
}

bool GameLoader::RunWhenGameReady(std::function<void()> toRun) {
  if (isGameReady) {
    toRun();
  } else {
    waiting.push_back(std::move(toRun));
  }
  return isGameReady;
}

Ref<Player> GameLoader::LocalPlayer() const { return gameFlow->LocalPlayer(); }

void GameLoader::RunWhenLocalPlayerReady(std::function<void(Player&)> onReady) {
  // The player is looked up when the callback runs, not when it is queued.
  RunWhenGameReady([this, onReady = std::move(onReady)] { onReady(*LocalPlayer()); });
}

Task<Ref<Player>> GameLoader::LocalPlayerAsync() {
  co_await WaitUntil([this] { return static_cast<bool>(LocalPlayer()); });
  co_return LocalPlayer();
}

}  // namespace velmora
