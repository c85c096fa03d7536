/*
 * Holds the arena session the backend sent and works out from it, against the clock, which cycle
 * counts, its tiers and whether it is running. An update fetches just the score while a held cycle
 * has yet to end, and otherwise opens a new session; failures go out through `OnServerError`.
 * Cycle changes are not polled: each update books them anew with the scheduler, whose callbacks
 * raise the events. The countdown provider listens to those events for the end date.
 */
#include "game/arena/dedovo/ded_ovo_stats_service.h"

#include "core/async/waits.h"
#include "core/build_info.h"
#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/ownership/scope_guard.h"
#include "core/signals/signal_bus.h"
#include "core/time/event_scheduler.h"
#include "core/time/time_provider.h"
#include "game/arena/dedovo/ded_ovo_progress_data.h"
#include "game/arena/dedovo/i_ded_ovo_backend_services.h"
#include "game/backend/gateway/error_codes.h"
#include "game/data/enums/character_world_status.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {
namespace {

// Used when a session is opened; a failed score request is reported as `ServerError` whatever its
// code.
UpdateStatsError ToUpdateError(int32_t backendCode) {
  if (backendCode == ErrorCodes::General::InvalidAppVersion) return UpdateStatsError::UpdatedClientRequired;
  return backendCode == ErrorCodes::DedOvo::NoEvents ? UpdateStatsError::NoEvents : UpdateStatsError::ServerError;
}

}  // namespace

const EventModel* DedOvoStatsService::RelevantEvent() const {
  if (!session) return nullptr;
  // A cycle that ends exactly now still counts. The pointer leads into `session`, so don't keep it
  // across an await, after which the session may have been replaced.
  return FindPointer(session->events, [now = time->Now()](const EventModel& event) { return event.endDate >= now; });
}

std::vector<TierModel> DedOvoStatsService::Tiers() const {
  const EventModel* event = RelevantEvent();
  return event ? event->tiers : std::vector<TierModel>();
}

bool DedOvoStatsService::IsCycleInProgress() const {
  const EventModel* event = RelevantEvent();
  return event && event->startDate <= time->Now();
}

void DedOvoStatsService::SetScore(int32_t newScore) {
  score = newScore;
  // `TierForScore` throws on an empty list, so analytics hears nothing without a relevant cycle.
  // The signal below is fired either way.
  if (const std::vector<TierModel> tiers = Tiers(); !tiers.empty()) {
    analytics->UpdateDedovoTrophies(score);
    analytics->UpdateDedovoTiers(TierForScore(tiers, score).type);
  }
  signalBus->Fire(DedOvoScoreChangedSignal{score});
}

Task<> DedOvoStatsService::UpdateStatsFromBackend() {
  if (isUpdating) {
    // A second caller makes no request of its own; it waits for the running one, then books the
    // cycles from whatever session is held.
    co_await WaitWhile([this] { return isUpdating; });
    ScheduleCycleEvents();
    co_return;
  }
  isUpdating = true;
  // Clears the flag on every way out, exceptions included; if it stayed set, later callers would
  // wait forever.
  const ScopeGuard finished([this] { isUpdating = false; });
  if (RelevantEvent()) {
    // Booked before the score is awaited, so a failed score request doesn't hold back the cycle
    // events.
    ScheduleCycleEvents();
    co_await UpdateScoreFromBackend();
  } else {
    co_await OpenSession();
  }
}

Task<> DedOvoStatsService::UpdateScoreFromBackend() {
  const BackendResult<int32_t> reply = co_await backendServices->GetPlayerScore();
  didServerAnswer = reply.IsOk();
  if (reply.IsOk()) {
    SetScore(reply.Value());
  } else {
    OnServerError(UpdateStatsError::ServerError, reply.Error().code);
  }
}

Task<> DedOvoStatsService::OpenSession() {
  if (!localPlayerProvider->LocalPlayer()) {
    didServerAnswer = false;
    OnServerError(UpdateStatsError::LocalPlayerIdNull, 0);
    co_return;
  }
  const BackendResult<SessionInitModel> reply = co_await backendServices->InitSession();
  didServerAnswer = reply.IsOk();
  if (!reply.IsOk()) {
    OnServerError(ToUpdateError(reply.Error().code), reply.Error().code);
    co_return;
  }
  // Must be stored before `SetScore`, which looks up the tiers in it.
  session = reply.Value();
  SetScore(session->playerScore);
  // Not awaited: the cycles are booked without waiting for the backend's answer about the party.
  SetDefensePartyIfNeeded(localPlayerProvider->LocalPlayer());
  ScheduleCycleEvents();
}

Task<> DedOvoStatsService::SetDefensePartyIfNeeded(Ref<Player> player) {
  const Ref<DedOvoProgressData> progress = player->Data().dedOvoProgressData;
  // The party is sent again unless an earlier one was accepted and the session names this very app
  // version.
  if (progress->isDefensePartySet && session->defensePartyVersion == BuildInfo::APP_VERSION) co_return;
  const BackendResult<bool> reply =
      co_await backendServices->SetDefenseParty(player->GetCharactersByStatus(CharacterWorldStatus::DedOvoArena));
  progress->isDefensePartySet = reply.IsOk() && reply.Value();
}

void DedOvoStatsService::ScheduleCycleEvents() {
  if (!session) {
    VortisanLogger::LogReportedError("Unable schedule events, unexpected sessionInitModel is null!");
    return;
  }
  eventScheduler->Reset();
  const DateTime now = time->Now();
  // With now at 100 and cycles 50-90, 120-200 and 300-400, the first is skipped. The second is
  // announced at 100, starts at 120 and ends at 200, which is also when the third is announced.
  // This relies on the cycles being in order of time.
  DateTime previousEnd = now;
  for (const EventModel& cycle : session->events) {
    if (cycle.endDate < now) continue;
    if (cycle.startDate > now)
      eventScheduler->Schedule({previousEnd, [this, start = cycle.startDate] { OnCycleWillStart(start); }});
    // The callbacks carry copies of the id and dates, as `cycle` refers into a session that may be
    // gone when they run.
    eventScheduler->Schedule(
        {cycle.startDate, [this, id = cycle.id, end = cycle.endDate] { InvokeEventInProgress(id, end); }});
    eventScheduler->Schedule({cycle.endDate, [this] { OnCycleEnded(); }});
    previousEnd = cycle.endDate;
  }
}

void DedOvoStatsService::InvokeEventInProgress(int32_t eventId, DateTime endDate) {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // Stores the id and compares it with the one before, so announcing the same cycle again gives
  // false. Without a player nothing is stored and the cycle is not new.
  const bool isNew = player && std::exchange(player->Data().dedOvoProgressData->lastEventId, eventId) != eventId;
  OnCycleInProgress(isNew, endDate);
}

void DedOvoCycleRemainingTimeProvider::Initialize() {
  // Subscribes before asking for the update, so that the announcement it leads to is not missed.
  stats->OnCycleInProgress.Add(this, [this](bool, DateTime endDate) { cycleEndTime = endDate; });
  stats->UpdateStatsFromBackend();
}

int64_t DedOvoCycleRemainingTimeProvider::SecondsRemaining() const {
  // Whole seconds, rounded down: 1.9 seconds left gives 1, and a past end gives 0.
  return std::max<int64_t>(0, (cycleEndTime - time->Now()).Ticks() / TimeSpan::TICKS_PER_SECOND);
}

}  // namespace velmora
