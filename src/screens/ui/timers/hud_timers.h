#pragma once

#include <cstdint>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"
#include "core/time/date_time.h"
#include "engine/view.h"

namespace velmora {

class IGameProgressManager;
class IGameSceneManager;
class IHourlyPeriodicTimer;
class ILocalPlayerProvider;
class IProjectContextSignalBus;
class ISceneContextSignalBus;
class ITimeProvider;
class EpisodeMapTitleView;
class TextTimerVisuals;
struct EpisodeLoadedSignal;

// The stage rewards rotate: the map checks them again.
struct RewardTickSignal {};
// The forge has new stock.
struct TreasuryTickSignal {};

// The countdown to the next rotation of the stage rewards, every 8 hours from 04:00.
class HUDRewardsTimerHandler : public Tracked {
 public:
  static constexpr int32_t PERIOD_HOURS = 8;
  static constexpr int32_t START_HOUR = 4;

  int64_t RemainingSeconds() const;
  void OnTimerFinished();

 private:
  int64_t lastTickedMinute = -1;
  Inject<ITimeProvider> timeProvider;
  Inject<IHourlyPeriodicTimer> hourlyPeriodicTimer;
  Inject<ISceneContextSignalBus> signalBus;
};

// Restocks the forge every 8 hours from 04:00, checking once a second while the scene lives.
class TreasuryTimerHandler : public IInitializable, public IDisposable, public Tracked {
 public:
  int64_t RemainingSeconds() const;
  bool ShouldRotate(const DateTime& lastRefresh) const;
  void OnTimerCheck();
  void Initialize() override;
  void Dispose() override { loopTimer.Stop(); }

 private:
  Task<> RunTimer();

  Inject<IHourlyPeriodicTimer> hourlyPeriodicTimer;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Task<> loopTimer;
};

// The HUD over the episode map: the title of the episode on show, the rewards countdown, the forge check each time it
// shows, and the way back to the kingdom once that is open.
class EpisodeScreenHUDView : public Component {
 public:
  void Bind(Binder& b) override;

 protected:
  void OnEnabled() override;

 private:
  void GoToKingdom();
  void OnEpisodeLoaded(const EpisodeLoadedSignal& signal);
  // The stage that opens the kingdom is won while the map is on show, as the victory is collected.
  void ShowKingdomButtonIfUnlocked();

  Weak<TextTimerVisuals> rewardsTextTimerVisuals;
  Weak<SceneObject> backButton;
  Weak<EpisodeMapTitleView> episodeMapTitleView;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<HUDRewardsTimerHandler> hudRewardsTimerHandler;
  Inject<TreasuryTimerHandler> treasuryTimerHandler;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IGameSceneManager> gameSceneManager;
  Inject<IProjectContextSignalBus> projectSignalBus;
};

}  // namespace velmora
