#pragma once

#include <functional>
#include <vector>

#include "core/di/inject.h"
#include "core/time/game_loop_timer.h"
#include "core/time/time_provider.h"

namespace velmora {

struct ScheduledEvent {
  DateTime fireAt;
  std::function<void()> action;
};

// Runs actions at local times. Every `Inject` of it gets a scheduler of its own, so the actions end with their owner.
class IEventScheduler {
 public:
  virtual ~IEventScheduler() = default;
  virtual void Schedule(ScheduledEvent scheduledEvent) = 0;
  // Drops everything that is pending.
  virtual void Reset() = 0;
};

class EventScheduler : public IEventScheduler, public Tracked {
 public:
  EventScheduler();

  void Schedule(ScheduledEvent scheduledEvent) override;
  void Reset() override { scheduledEvents.clear(); }

 private:
  void OnTick();
  bool FireNextDue();

  std::vector<ScheduledEvent> scheduledEvents;
  Inject<ITimeProvider> timeProvider;
  GameLoopTimer gameLoopTimer;
};

}  // namespace velmora
