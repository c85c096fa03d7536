/*
 * Declares the manager that owns the active live events, and the condition that unlocks them.
 * Refreshing is asynchronous, while the queries return at once from the state held here. That
 * state belongs to the current local player and is emptied when the player is replaced.
 */
#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/time/date_time.h"
#include "game/events/i_live_events_manager.h"
#include "game/events/live/live_events_synchronizer.h"

namespace velmora {

class IAnalyticsManager;
class IGameProgressManager;
class IInternetConnectionManager;
class ILiveEventsBackendServices;
class ILocalArenaPlayerProvider;
class ILocalPlayerProvider;

// Kept apart from the manager so that the rule for unlocking can be swapped through the container.
class ILiveEventUnlockCondition {
 public:
  virtual ~ILiveEventUnlockCondition() = default;

  virtual bool IsUnlocked() const = 0;
};

class LiveEventUnlockCondition final : public ILiveEventUnlockCondition {
 public:
  bool IsUnlocked() const override;

 private:
  Inject<IGameProgressManager> gameProgress;
};

// Refreshes by itself at the start, and when the player, their guild or the connection changes.
class LiveEventsManager final : public ILiveEventsManager, public IInitializable, public Tracked {
 public:
  static constexpr int32_t REFRESH_COOLDOWN_MINUTES = 15;

  // Whether the event is recent enough to stay in the save.
  static bool IsLiveEventRetained(const LiveEventData& record, const ITimeProvider& clock);

  void Initialize() override;
  // Callers may start it at any time: overlapping calls queue up, and the cooldown limits how
  // often they fetch.
  Task<> Refresh() override;
  Task<BackendResult<int32_t>> GetPlayerRank(const LiveEvent& liveEvent) override;
  bool HasNewLiveEvents() const override;
  // Refers to the manager's own list, which a sync clears and refills. Copy it to keep it beyond a
  // refresh.
  const std::vector<Ref<LiveEvent>>& AllLiveEvents() const override { return active.listed; }
  Ref<LiveEvent> TryGetEventById(const std::string& eventId) const override;
  void ReportEventActivity(const LiveEventActivityData& activity) override;
  void ReportLiveEventPointsEarnedToAnalytics(const std::string& eventId, int32_t pointsEarned, int32_t overallScore,
                                              const std::string& groupName) override;
  void OnNewEventSeen() override;

  // Raised once for each event that a sync puts into play, even if the event is not listed yet.
  Event<LiveEvent&> OnLiveEventAdded;

 private:
  bool IsFetchDue() const;
  void SyncLiveEvents(const std::vector<Ref<LiveEventData>>& remoteLiveEvents);
  void OnLocalPlayerReplaced();

  Inject<ILiveEventsBackendServices> backendServices;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ILocalArenaPlayerProvider> arenaPlayerProvider;
  Inject<ITimeProvider> time;
  Inject<ILiveEventUnlockCondition> unlockCondition;
  Inject<IAnalyticsManager> analytics;
  Inject<IInternetConnectionManager> internet;
  Inject<ILiveEventsSynchronizer> synchronizer;
  ActiveLiveEvents active;
  // Set only after a successful fetch for the player who is still current.
  DateTime lastRefresh;
  // True while a pass is running; further passes wait for it to turn false.
  bool isRefreshing = false;
};

}  // namespace velmora
