/*
 * Stands between the arena's screen and its sources, the stats service and the internet
 * connection. `RefreshFromBackend` starts an update, and the service's events come back through
 * the handlers here, which raise the screen's own events. Server errors are sorted by kind; the
 * lack of an event starts or continues a down time whose end is kept in the player's data.
 * `Initialize` has to run before the first refresh, or its outcome reaches no listener of the
 * screen.
 */
#include "game/arena/dedovo/ded_ovo_screen_view_model.h"

#include "core/async/waits.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/dedovo/ded_ovo_progress_data.h"
#include "game/arena/dedovo/tier_progress_view_model.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/player/economy/top_panel_currency.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

void DedOvoScreenViewModel::Initialize() {
  internetConnectionManager->onInternetConnectionChanged.Add(this, &DedOvoScreenViewModel::OnConnectionChanged);
  statsService->OnCycleInProgress.Add(this, &DedOvoScreenViewModel::OnCycleInProgressHandler);
  statsService->OnCycleEnded.Add(this, &DedOvoScreenViewModel::OnCycleEndedHandler);
  statsService->OnCycleWillStart.Add(this, &DedOvoScreenViewModel::OnCycleWillStartHandler);
  statsService->OnServerError.Add(this, &DedOvoScreenViewModel::OnServerErrorHandler);
}

// Mirrors `Initialize`: each `Add` there needs its `Remove` here with the same object and method,
// or the longer-lived source would go on calling a screen model that is gone.
void DedOvoScreenViewModel::Dispose() {
  internetConnectionManager->onInternetConnectionChanged.Remove(this, &DedOvoScreenViewModel::OnConnectionChanged);
  statsService->OnCycleInProgress.Remove(this, &DedOvoScreenViewModel::OnCycleInProgressHandler);
  statsService->OnCycleEnded.Remove(this, &DedOvoScreenViewModel::OnCycleEndedHandler);
  statsService->OnCycleWillStart.Remove(this, &DedOvoScreenViewModel::OnCycleWillStartHandler);
  statsService->OnServerError.Remove(this, &DedOvoScreenViewModel::OnServerErrorHandler);
}

void DedOvoScreenViewModel::OnCycleInProgressHandler(bool isNew, DateTime endDate) {
  OnCycleInProgress(isNew, endDate);
}

// Raises the event that the battle log tab listens to for its reset.
void DedOvoScreenViewModel::OnCycleEndedHandler() { OnCycleEnded(); }

void DedOvoScreenViewModel::OnCycleWillStartHandler(DateTime startDate) { OnCycleWillStart(startDate); }

void DedOvoScreenViewModel::OnConnectionChanged() {
  if (internetConnectionManager->IsConnectedToInternet()) {
    OnRegainedConnection();
  } else {
    OnLostConnection();
  }
}

void DedOvoScreenViewModel::OnServerErrorHandler(UpdateStatsError error, int32_t internalBackendErrorCode) {
  switch (error) {
    case UpdateStatsError::ServerError:
      OnInternalServerError(internalBackendErrorCode);
      return;
    case UpdateStatsError::UpdatedClientRequired:
      OnUpdateClientRequired();
      return;
    case UpdateStatsError::NoEvents:
      // Having no event is a normal state between cycles, so it leads to a down time rather than
      // an error.
      HandleNoEvents();
      return;
    case UpdateStatsError::LocalPlayerIdNull:
      // This case is only logged; no event of the screen is raised for it.
      VortisanLogger::LogReportedError("Unexpected local player user id is null!");
      return;
  }
  // Each named error returns above, so only a value outside the enum gets here; a newly added
  // error needs its own case.
  throw std::invalid_argument(Format("error: {0}", error));
}

void DedOvoScreenViewModel::HandleNoEvents() {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  if (!player) return;
  // A reference into the player's data, so that a new end written below stays with the player and
  // is found by the next call.
  DedOvoProgressData& progress = *player->Data().dedOvoProgressData;
  const DateTime now = timerProvider->Now();
  // A down time that has not ended keeps its end, also across a restart.
  if (progress.downTimeEndTimestamp < ToRoundedTimestamp(now)) {
    progress.downTimeEndTimestamp = ToRoundedTimestamp(now + TimeSpan::FromSeconds(DOWNTIME_SECONDS));
  }
  // Raised on each call, whether the end is new or kept, so a screen opened midway still learns
  // when the down time is over.
  OnDownTimeInProgress(LocalTimeFromTimestamp(progress.downTimeEndTimestamp));
}

// Not a coroutine itself: it returns the task of whichever way it takes. The connection is checked
// once, at the call.
Task<> DedOvoScreenViewModel::RefreshFromBackend() {
  if (internetConnectionManager->IsConnectedToInternet()) return statsService->UpdateStatsFromBackend();
  return SayOfflineNextFrame();
}

Task<> DedOvoScreenViewModel::SayOfflineNextFrame() {
  // Waiting a frame means that the caller already has its task back when `OnLostConnection` is
  // raised, instead of hearing the event in the middle of its own call.
  co_await NextFrame();
  OnLostConnection();
}

std::optional<TopPanelCurrency> DedOvoScreenViewModel::GetTopPanelMedalCurrency() const {
  const auto tiers = TierProgressViewModel::GetPlayerTiers(statsService->Tiers(), statsService->Score());
  // Without known tiers there is no medal to show, and the caller has to cope with an empty
  // result.
  if (!tiers) return std::nullopt;
  return ToTopPanelCurrency(tiers->current.type);
}

}  // namespace velmora
