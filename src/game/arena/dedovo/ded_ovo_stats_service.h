/*
 * Keeps the arena's session and score in one service, and builds a countdown on that service's
 * events. Queries about tiers and cycles are answered from the held session and the clock, without
 * a request; updates go to the backend, one at a time. The countdown has no timer: it remembers
 * the last announced end date and compares it with the clock when asked.
 */
#pragma once

#include <optional>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "game/arena/dedovo/i_ded_ovo_stats_service.h"

namespace velmora {

class IAnalyticsManager;
class IDedOvoBackendServices;
class IEventScheduler;
class ILocalPlayerProvider;
class IProjectContextSignalBus;
class ITimeProvider;
class Player;

class DedOvoStatsService final : public IDedOvoStatsService, public Tracked {
 public:
  std::vector<TierModel> Tiers() const override;
  int32_t Score() const override { return score; }
  void SetScore(int32_t newScore) override;
  bool IsCycleInProgress() const override;
  bool DidServerAnswerLastUpdate() const override { return didServerAnswer; }
  Task<> UpdateStatsFromBackend() override;

 private:
  // The first cycle that has not ended, if any.
  const EventModel* RelevantEvent() const;
  Task<> UpdateScoreFromBackend();
  Task<> OpenSession();
  Task<> SetDefensePartyIfNeeded(Ref<Player> player);
  // Needs a session; without one it logs an error and books nothing.
  void ScheduleCycleEvents();
  void InvokeEventInProgress(int32_t eventId, DateTime endDate);

  Inject<IDedOvoBackendServices> backendServices;
  Inject<ITimeProvider> time;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IProjectContextSignalBus> signalBus;
  Inject<IAnalyticsManager> analytics;
  Inject<IEventScheduler> eventScheduler;
  // Empty until a session has been opened. A failed update leaves the old one in place.
  std::optional<SessionInitModel> session;
  // Set while one update is under way; overlapping callers wait for it to clear.
  bool isUpdating = false;
  // Changes when a reply arrives, so during an update it still tells of the previous one.
  bool didServerAnswer = false;
  int32_t score = 0;
};

class IDedOvoCycleRemainingTimeProvider {
 public:
  virtual ~IDedOvoCycleRemainingTimeProvider() = default;

  // 0 while no cycle is known to be running.
  virtual int64_t SecondsRemaining() const = 0;
};

// For the scenes that show the countdown. Starting it asks the backend for the cycles.
class DedOvoCycleRemainingTimeProvider final : public IDedOvoCycleRemainingTimeProvider,
                                               public IInitializable,
                                               public Tracked {
 public:
  void Initialize() override;
  int64_t SecondsRemaining() const override;

 private:
  Inject<IDedOvoStatsService> stats;
  Inject<ITimeProvider> time;
  // Not cleared when the cycle ends; `SecondsRemaining` stops at 0 instead.
  DateTime cycleEndTime;
};

}  // namespace velmora
