/*
 * Queues the announcements of the season and of the live events, and shows them one at a time. The
 * first ShowAnnouncement of a run fills the queue, the season ahead of the events; each call then
 * takes entries off the front until one has a popup in the scene and has not been seen. The flag
 * that guards the filling lasts for the run, while the queue belongs to this object.
 */
#include "screens/ui/announcements/popup_announcement_coordinator.h"

#include <stdexcept>

#include "core/runtime/runtime.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/events/i_live_events_manager.h"
#include "game/events/info/quest_id_sprite_provider.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/announcements/event_announcement_view_model.h"
#include "screens/ui/announcements/popup_announcement_viewed_manager.h"

namespace velmora {

bool PopupAnnouncementCoordinator::ShowAnnouncement() {
  auto& session = Runtime::State<AnnouncementSessionState>();
  // The exchange sets the flag before anything is loaded, so a load that finds nothing or throws
  // is not tried again in this run.
  if (!std::exchange(session.DidAttemptShowEventAnnouncementsInCurrentSession, true)) {
    LoadSeasonAnnouncement();
    LoadLiveEvents();
  }
  return ShowNext();
}

void PopupAnnouncementCoordinator::LoadSeasonAnnouncement() {
  const Ref<Season> season = seasonManager->CurrentSeason();
  if (!season) return;
  // The lambda keeps a plain pointer, so the time provider has to outlive the view models made
  // here and in LoadLiveEvents.
  const ITimeProvider* clock = &*timeProvider;
  Enqueue(MakeRef<SeasonAnnouncementViewModel>(season, [clock] { return ToTimestamp(clock->Now()); }));
}

void PopupAnnouncementCoordinator::LoadLiveEvents() {
  const ILiveEventsManager* events = liveEventsManager.TryGet();
  if (!events) return;
  IQuestIdSpriteProvider* sprites = questIdSpriteProvider.TryGet();
  const ITimeProvider* clock = &*timeProvider;
  for (const Ref<LiveEvent>& liveEvent : events->AllLiveEvents()) {
    // The test for data also covers the read of `questID` below, and keeps out events whose id
    // would come back empty and could not be told apart in the seen records.
    if (!liveEvent || !liveEvent->data || !liveEvent->IsLive()) continue;
    std::optional<SpriteForQuestId> sprite;
    // The lookup goes through the concrete provider. With another implementation, or with none,
    // the sprite stays empty and the popup leaves its image alone.
    if (auto* provider = dynamic_cast<QuestIdSpriteProvider*>(sprites)) {
      sprite = provider->GetSpriteForQuestId(liveEvent->data->questID);
    }
    Enqueue(MakeRef<EventAnnouncementViewModel>(liveEvent, localPlayerProvider->LocalPlayer(), std::move(sprite),
                                                [clock] { return ToTimestamp(clock->Now()); }));
  }
}

bool PopupAnnouncementCoordinator::ShowNext() {
  while (!announcementsToShow.empty()) {
    // Copies the reference, because pop_front destroys the one in the queue while the announcement
    // is still needed.
    const Ref<IPopupAnnouncementViewModel> next = announcementsToShow.front();
    announcementsToShow.pop_front();
    const PopupAnnouncementType type = next->GetPopupAnnouncementType();
    IPopupAnnouncementView* view = GetView(type);
    // A skipped entry has already left the queue, so it is not looked at again on the next call.
    if (!view || popupAnnouncementViewedManager->HasSeenPopupAnnouncement(next->Id(), type)) continue;
    view->ShowPopup(next);
    // Comes after the view has returned. The event popup catches its own standard exceptions, so
    // an event that failed to show is still marked; an exception that leaves ShowPopup would skip
    // the marking.
    popupAnnouncementViewedManager->MarkPopupAnnouncementAsSeen(next->Id(), type);
    // The event's own record of it, which older saves kept alone.
    if (const auto* event = dynamic_cast<const IEventAnnouncementViewModel*>(next.Get())) {
      event->GetLiveEvent()->FlagSeenAnnouncement();
    }
    return true;
  }
  return false;
}

IPopupAnnouncementView* PopupAnnouncementCoordinator::GetView(PopupAnnouncementType viewType) {
  switch (viewType) {
    case PopupAnnouncementType::Season:
      return seasonAnnouncementView.TryGet();
    case PopupAnnouncementType::Event:
      return eventAnnouncementView.TryGet();
  }
  // A kind with no case here is an error, unlike a known kind whose popup the scene lacks, which
  // gives null.
  throw std::out_of_range("viewType");
}

}  // namespace velmora
