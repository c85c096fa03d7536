/*
 * Brings the save and the active events in line with the backend's list, in four steps whose order
 * matters. Purging drops withdrawn and long finished records, merging stores new or changed ones,
 * building creates objects for saved records that have none, and listing picks those the player
 * may see. Records, progress and active events are matched by event id.
 */
#include "game/events/live/live_events_synchronizer.h"

#include "core/collections/list_functions.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live/live_event_progress.h"
#include "game/events/live/live_events_manager.h"
#include "game/events/live_event.h"
#include "game/player/counters/i_player_actions_count_manager.h"
#include "game/save/player_data.h"

namespace velmora {
namespace {

Ref<LiveEventData> FindRecord(const std::vector<Ref<LiveEventData>>& records, const std::string& id) {
  return Find(records, [&](const auto& record) { return record->id == id; });
}

void DropProgress(PlayerData& saved, const std::string& eventId) {
  std::erase_if(saved.liveEventsProgress, [&](const auto& progress) { return progress->eventId == eventId; });
}

void Merge(const Ref<LiveEventData>& remote, PlayerData& saved, ActiveLiveEvents& active) {
  const Ref<LiveEventData> known = FindRecord(saved.liveEventsData, remote->id);
  // An unchanged record stays in the save, which preserves the local fields that Equals ignores,
  // such as the chosen hero.
  if (known && known->Equals(*remote) && !remote->isDeleted) return;
  // For an event not seen before, known is null and nothing is erased.
  std::erase(saved.liveEventsData, known);
  if (remote->isDeleted) {
    DropProgress(saved, remote->id);
    active.byId.erase(remote->id);
  } else {
    // Progress is left alone here, so a player keeps their score when the backend changes an
    // event.
    saved.liveEventsData.push_back(remote);
  }
}

}  // namespace

std::vector<Ref<LiveEvent>> LiveEventsSynchronizer::Sync(const std::vector<Ref<LiveEventData>>& remoteLiveEvents,
                                                         PlayerData& saved, ActiveLiveEvents& active, bool hasGuild) {
  Purge(remoteLiveEvents, saved, active);
  for (const Ref<LiveEventData>& remote : remoteLiveEvents) Merge(remote, saved, active);
  const std::vector<Ref<LiveEvent>> added = BuildNewEvents(saved, active);
  List(active, hasGuild);
  return added;
}

void LiveEventsSynchronizer::Purge(const std::vector<Ref<LiveEventData>>& remoteLiveEvents, PlayerData& saved,
                                   ActiveLiveEvents& active) {
  // Walks a copy of the list, because the loop erases from the original.
  for (const Ref<LiveEventData>& record : std::vector(saved.liveEventsData)) {
    // An event that has ended may be absent from the reply without counting as withdrawn; it stays
    // until its retention time runs out.
    const bool isWithdrawn = !record->IsOver(*time) && !FindRecord(remoteLiveEvents, record->id);
    if (isWithdrawn) active.byId.erase(record->id);
    if (!isWithdrawn && LiveEventsManager::IsLiveEventRetained(*record, *time)) continue;
    actionCounters->ResetCounters(record->type, record->id, /*resetAll=*/false);
    std::erase(saved.liveEventsData, record);
  }
  // Has to follow the loop above, so that progress whose record was just erased goes too. Progress
  // of an ended event is dropped even while its record is retained.
  std::erase_if(saved.liveEventsProgress, [&](const auto& progress) {
    const Ref<LiveEventData> record = FindRecord(saved.liveEventsData, progress->eventId);
    return !record || record->IsOver(*time);
  });
}

std::vector<Ref<LiveEvent>> LiveEventsSynchronizer::BuildNewEvents(PlayerData& saved, ActiveLiveEvents& active) const {
  std::vector<Ref<LiveEvent>> added;
  for (const Ref<LiveEventData>& record : saved.liveEventsData) {
    // An event in play keeps its object, so that others holding it see no change of identity.
    if (record->IsOver(*time) || active.byId.contains(record->id)) continue;
    auto progress = Find(saved.liveEventsProgress, [&](const auto& entry) { return entry->eventId == record->id; });
    // New progress goes into the save and the event alike; both share one object, so later changes
    // to it reach the save.
    if (!progress) progress = saved.liveEventsProgress.emplace_back(MakeRef<LiveEventProgress>(*record));
    added.push_back(MakeRef<LiveEvent>(record, progress));
    active.byId[record->id] = added.back();
  }
  return added;
}

void LiveEventsSynchronizer::List(ActiveLiveEvents& active, bool hasGuild) const {
  active.listed.clear();
  for (const auto& [id, event] : active.byId) {
    // Skipped events stay in byId, so a later sync can list them once promotion starts or the
    // player has a guild.
    if (IsInFuture(event->data->promotionTime, *time) || (event->IsGuildEvent() && !hasGuild)) continue;
    active.listed.push_back(event);
  }
  SortBy(active.listed, [](const auto& event) { return event->data->endTime; });
}

}  // namespace velmora
