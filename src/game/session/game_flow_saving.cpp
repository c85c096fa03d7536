#include "core/time/time_provider.h"
#include "game/arena/arena_manager.h"
#include "game/player/player.h"
#include "game/services/ads/advertiser_id_manager.h"
#include "game/session/game_flow.h"
#include "game/session/saving/game_data_manager.h"

namespace velmora {

// The delay counts from when the last save was due, not from the request: a lone request long after it is served at
// once, and a burst collapses into one save for each delay.
void GameFlow::RequestSaveGame(bool saveInNextUpdate) {
  const bool wasPending = std::exchange(pendingSaveRequest, true);
  if (saveInNextUpdate) return SaveNowIfPending();
  if (wasPending) return;
  const DateTime afterTheLast = pendingSaveRequestSchedule.AddSeconds(static_cast<double>(saveDelaySeconds));
  pendingSaveRequestSchedule = std::exchange(isFirstSaveRequest, false) ? time->Now() : afterTheLast;
}

void GameFlow::SaveNowIfPending() {
  if (pendingSaveRequest) pendingSaveRequestSchedule = time->Now();
}

void GameFlow::SaveIfDue() {
  if (!pendingSaveRequest || time->Now() < pendingSaveRequestSchedule) return;
  SaveGame(true);
  pendingSaveRequest = false;
}

void GameFlow::SaveOnCurrentThreadNow() {
  pendingSaveRequest = false;
  SaveGame(false);
  isFirstSaveRequest = false;
}

Task<> GameFlow::SaveAndUploadNow() {
  if (!DidGameBegin()) co_return;
  pendingSaveRequest = false;
  const Task<> upload = gameDataManager->SaveAndUploadNow(localPlayer->SavedData());
  arenaManager->UpdateMessagesOnServer();
  co_await upload;
}

void GameFlow::SaveGameImmediate() {
  SaveGame(false);
  UpdatePlayerGeneralNotification();
}

void GameFlow::SaveGame(bool shouldDoInBackground) {
  if (!DidGameBegin()) return;
  AdvertiserIdManager::RefreshAdsvertiserID();
  gameDataManager->Save(localPlayer->SavedData(), shouldDoInBackground);
  arenaManager->UpdateMessagesOnServer();
}

}  // namespace velmora
