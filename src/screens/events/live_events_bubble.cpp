/*
 * Drives the home bubble of the live events. The view shows itself only when unlocked, then hands
 * its Refresh to the view model as a callback. The view model listens to the events manager, the
 * connection and the quests of live events; a report from the manager rebuilds its counters before
 * the callback redraws the view. Quest progress only asks the manager to refresh. HandleDestroy
 * takes these listeners off again.
 */
#include "screens/events/live_events_bubble.h"

#include <cmath>

#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/events/i_live_events_manager.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live/live_events_manager.h"
#include "game/events/live_event.h"
#include "game/progress/quests/side_quest.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

bool LiveEventsBubbleViewModel::IsUnlocked() const { return unlockCondition->IsUnlocked(); }

int64_t LiveEventsBubbleViewModel::ClosestTimeRemainingSeconds() const {
  if (!closestEndTime) return 0;
  const double seconds = (*closestEndTime - time->Now()).TotalSeconds();
  // The fraction is cut off, so 0.9 seconds left gives 0, the same answer as no live event or an
  // end already past.
  return seconds > 0 ? static_cast<int64_t>(seconds) : 0;
}

bool LiveEventsBubbleViewModel::HasNewLiveEvents() const { return manager->HasNewLiveEvents(); }

bool LiveEventsBubbleViewModel::ShouldUseDefaultImage() const { return connection->IsConnectedToInternet(); }

void LiveEventsBubbleViewModel::HandleAwake(std::function<void()> refreshed) {
  StopTasks();
  manager->OnEventsRefreshed.Add(this, &LiveEventsBubbleViewModel::Refreshed);
  manager->OnAllNewEventsSeen.Add(this, &LiveEventsBubbleViewModel::Refreshed);
  onRefreshed = std::move(refreshed);
  // The callback is stored before this call, so a refresh that reports back at once can already
  // redraw the bubble.
  manager->Refresh();
  connection->onInternetConnectionChanged.Add(this, &LiveEventsBubbleViewModel::ConnectionChanged);
}

void LiveEventsBubbleViewModel::ConnectionChanged() {
  if (onRefreshed) onRefreshed();
}

// The view calls this even when a locked bubble never ran HandleAwake, so it must also work with
// nothing registered.
void LiveEventsBubbleViewModel::HandleDestroy() {
  manager->OnEventsRefreshed.Remove(this, &LiveEventsBubbleViewModel::Refreshed);
  manager->OnAllNewEventsSeen.Remove(this, &LiveEventsBubbleViewModel::Refreshed);
  connection->onInternetConnectionChanged.Remove(this, &LiveEventsBubbleViewModel::ConnectionChanged);
  StopListeningToQuests();
  StopTasks();
}

void LiveEventsBubbleViewModel::StopListeningToQuests() {
  for (const auto& quest : questsListeningTo)
    quest->onProgressUpdated.Remove(this, &LiveEventsBubbleViewModel::QuestProgressed);
  questsListeningTo.clear();
}

void LiveEventsBubbleViewModel::QuestProgressed() { manager->Refresh(); }

void LiveEventsBubbleViewModel::Refreshed(const std::vector<Ref<LiveEvent>>& events) {
  closestEndTime.reset();
  unclaimedRewardCount = 0;
  // Drops the previous round's quests first; otherwise a quest still live would be registered
  // again at every refresh.
  StopListeningToQuests();
  const LiveEvent* soonest = nullptr;
  for (const auto& event : events) {
    if (!event->IsLive()) continue;
    // On equal end times the first event is kept: ends of 500, 300 and 300 settle on the second
    // event.
    if (!soonest || event->data->endTime < soonest->data->endTime) {
      soonest = event.Get();
      closestEndTime = LocalTimeFromTimestamp(event->data->endTime);
    }
    for (const auto& quest : event->quests) {
      quest->onProgressUpdated.Add(this, &LiveEventsBubbleViewModel::QuestProgressed);
      questsListeningTo.push_back(quest);
    }
    unclaimedRewardCount += event->UnclaimedRewardsCount();
  }
  if (onRefreshed) onRefreshed();
}

void LiveEventsBubbleViewModel::HandleClick() {
  if (onRefreshed) onRefreshed();
  controller->ShowScreen();
}

void LiveEventsBubbleView::Bind(Binder& b) {
  b("button", button);
  b("bubbleImage", bubbleImage);
  b("timerContainer", timerContainer);
  b("textTimerVisuals", textTimerVisuals);
  b("numberBadge", numberBadge);
  b("numberBadgeText", numberBadgeText);
  b("newBadge", newBadge);
  b("offlineBubbleImage", offlineBubbleImage);
  b("defaultBubbleImage", defaultBubbleImage);
}

void LiveEventsBubbleView::OnCreated() {
  Object().SetActive(false);
  if (!viewModel->IsUnlocked()) return;
  Object().SetActive(true);
  timerContainer->SetActive(false);
  // The timer is hidden before this, because the refresh may run inside it and show the timer
  // again.
  viewModel->HandleAwake([this] { Refresh(); });
  UntilDestroyed().Add(button->onClick, &LiveEventsBubbleView::Clicked);
}

void LiveEventsBubbleView::OnDestroyed() { viewModel->HandleDestroy(); }

void LiveEventsBubbleView::Refresh() {
  Object().SetActive(true);
  const bool timed = viewModel->ClosestTimeRemainingSeconds() >= 1;
  timerContainer->SetActive(timed);
  if (timed) {
    // Asks the view model anew at each call, so the countdown follows a changed end time, and
    // hides the timer itself at zero without waiting for another Refresh.
    textTimerVisuals->SetRefreshMethod([this] {
      const int64_t seconds = viewModel->ClosestTimeRemainingSeconds();
      if (seconds <= 0) timerContainer->SetActive(false);
      return seconds;
    });
  }
  const int32_t unclaimed = viewModel->UnclaimedRewardCount();
  numberBadge->SetActive(unclaimed >= 1);
  numberBadgeText->SetText(Format("{0}", unclaimed));
  // Waiting rewards take precedence: with 2 unclaimed the number shows and the new badge stays
  // hidden, even if there are new events.
  newBadge->SetActive(unclaimed < 1 && viewModel->HasNewLiveEvents());
  bubbleImage->SetSprite(viewModel->ShouldUseDefaultImage() ? defaultBubbleImage : offlineBubbleImage);
}

}  // namespace velmora
