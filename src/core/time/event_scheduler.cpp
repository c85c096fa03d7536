/*
 * Keeps pending events sorted by time and polls the earliest from a 50 ms timer, which stops
 * itself at the first tick that finds the list empty.
 */
#include "core/time/event_scheduler.h"

#include "core/collections/sort.h"

namespace velmora {

EventScheduler::EventScheduler() {
  gameLoopTimer.Init(TimeSpan::FromMilliseconds(50), [this] { OnTick(); });
}

void EventScheduler::Schedule(ScheduledEvent scheduledEvent) {
  scheduledEvents.push_back(std::move(scheduledEvent));
  SortBy(scheduledEvents, &ScheduledEvent::fireAt);
  gameLoopTimer.Start();
}

void EventScheduler::OnTick() {
  // An action may destroy this scheduler, so its lifetime is checked before members are touched
  // again.
  const Lifetime self = GetLifetime();
  while (self.IsAlive() && FireNextDue()) {
  }
}

bool EventScheduler::FireNextDue() {
  if (scheduledEvents.empty()) {
    gameLoopTimer.Stop();
    return false;
  }
  if (scheduledEvents.front().fireAt > timeProvider->Now()) return false;
  // Taken off the list before it runs, so that the action may itself schedule or reset.
  const auto action = std::move(scheduledEvents.front().action);
  scheduledEvents.erase(scheduledEvents.begin());
  if (action) action();
  return true;
}

}  // namespace velmora
