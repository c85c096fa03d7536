/*
 * Keeps the player's live events up to date and answers questions about them. A refresh waits its
 * turn, checks the unlock, fetches if the cooldown has passed, has the synchronizer merge the
 * reply into the save, and then announces the listed events. Passes run one at a time because they
 * share the active events and the time of the last fetch. Queries about events read what the last
 * sync left behind.
 */
#include "game/events/live/live_events_manager.h"

#include "core/async/waits.h"
#include "core/collections/list_functions.h"
#include "core/ownership/scope_guard.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_player.h"
#include "game/arena/i_local_arena_player_provider.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live/live_event_progress.h"
#include "game/events/live/live_events_backend_services.h"
#include "game/events/live_event.h"
#include "game/player/player.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

bool LiveEventUnlockCondition::IsUnlocked() const {
  return gameProgress->IsComplete(DataLoader::GamesStaticData().LiveEventsUnlockStage());
}

bool LiveEventsManager::IsLiveEventRetained(const LiveEventData& record, const ITimeProvider& clock) {
  // An event that has not ended gives a negative age and is therefore kept.
  return clock.Now() - LocalTimeFromTimestamp(record.endTime) <= TimeSpan::FromDays(DAYS_TO_KEEP_LIVE_EVENTS);
}

void LiveEventsManager::Initialize() {
  arenaPlayerProvider->onArenaPlayerGuildChanged.Add(this, &LiveEventsManager::Refresh);
  internet->onInternetConnectionChanged.Add(this, &LiveEventsManager::Refresh);
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &LiveEventsManager::OnLocalPlayerReplaced);
  Refresh();
}

void LiveEventsManager::OnLocalPlayerReplaced() {
  // The active events hold the former player's progress, so none may carry over.
  active = {};
  // Clears the cooldown, as the new player's events have to be fetched without waiting for it.
  lastRefresh = {};
  Refresh();
}

bool LiveEventsManager::IsFetchDue() const {
  // After a fetch at 10:00, a call at 10:10 is too early and one at 10:15 is due.
  return internet->IsConnectedToInternet() &&
         time->Now() - lastRefresh >= TimeSpan::FromMinutes(REFRESH_COOLDOWN_MINUTES);
}

Task<> LiveEventsManager::Refresh() {
  while (isRefreshing) co_await NextFrame();
  // Nothing suspends between the end of the wait above and this line, so a pass resumed later on
  // the same thread sees the flag set.
  isRefreshing = true;
  // Clears the flag on every way out, including the early returns; otherwise later passes would
  // wait forever.
  const ScopeGuard finished([this] { isRefreshing = false; });

  const Ref<Player> player = co_await localPlayerProvider->LocalPlayerAsync();
  if (!unlockCondition->IsUnlocked()) co_return;
  if (IsFetchDue()) {
    const auto fetched = co_await backendServices->GetEventsData();
    // The time of the last fetch stays as it was, so the next refresh may try again at once.
    if (!fetched.IsOk()) co_return;
    // SyncLiveEvents reads the guild from the arena player, which may not be there yet when the
    // reply arrives.
    co_await WaitUntil([this] { return static_cast<bool>(arenaPlayerProvider->LocalArenaPlayer()); });
    // The rewards were fitted to that player. A successor's own pass is waiting already.
    if (player != localPlayerProvider->LocalPlayer()) co_return;
    lastRefresh = time->Now();
    SyncLiveEvents(fetched.Value());
  }
  // Also reached when no fetch was due, so listeners hear of the events already listed.
  if (!active.listed.empty()) OnEventsRefreshed(active.listed);
}

void LiveEventsManager::SyncLiveEvents(const std::vector<Ref<LiveEventData>>& remoteLiveEvents) {
  const bool hasGuild = arenaPlayerProvider->LocalArenaPlayer()->HasGuild();
  PlayerData& saved = localPlayerProvider->LocalPlayer()->Data();
  // By the time listeners run, the sync is complete and they can look the new event up by its id.
  for (const Ref<LiveEvent>& added : synchronizer->Sync(remoteLiveEvents, saved, active, hasGuild))
    OnLiveEventAdded(*added);
  analytics->RefreshLiveEventProperty(active.listed);
}

Task<BackendResult<int32_t>> LiveEventsManager::GetPlayerRank(const LiveEvent& liveEvent) {
  if (liveEvent.IsLive() && liveEvent.data->IsRankedEvent()) return backendServices->GetPlayerRank(liveEvent.data);
  // An event that is not live or not ranked yields rank 0 without a request.
  return TaskFromResult(BackendResult<int32_t>(0));
}

bool LiveEventsManager::HasNewLiveEvents() const {
  return Exists(active.listed, [](const auto& event) { return event->IsLive() && event->progress->isNew; });
}

Ref<LiveEvent> LiveEventsManager::TryGetEventById(const std::string& eventId) const {
  // Searches all active events, so it also finds those not shown in the list.
  const auto found = active.byId.find(eventId);
  return found == active.byId.end() ? nullptr : found->second;
}

void LiveEventsManager::ReportEventActivity(const LiveEventActivityData& activity) {
  backendServices->ReportEventActivity(activity);
}

void LiveEventsManager::ReportLiveEventPointsEarnedToAnalytics(const std::string& eventId, int32_t pointsEarned,
                                                               int32_t overallScore, const std::string& groupName) {
  analytics->ReportLiveEventPointsEarned(eventId, pointsEarned, overallScore, groupName);
}

void LiveEventsManager::OnNewEventSeen() {
  // Meant to follow LiveEvent::FlagSeenNewEvent. Only live events count, so a new one still in
  // promotion does not hold the signal back.
  if (!HasNewLiveEvents()) OnAllNewEventsSeen(active.listed);
}

}  // namespace velmora
