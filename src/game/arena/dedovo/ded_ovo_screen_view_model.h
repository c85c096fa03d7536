#pragma once

#include <cstdint>
#include <optional>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "core/time/date_time.h"
#include "game/arena/dedovo/i_ded_ovo_stats_service.h"

namespace velmora {

class IInternetConnectionManager;
class ILocalPlayerProvider;
class ITimeProvider;
enum class TopPanelCurrency : int32_t;

// Turns the arena's cycles, its errors and the connection into what the arena screen shows.
class IDedOvoScreenViewModel {
 public:
  virtual ~IDedOvoScreenViewModel() = default;

  // Brings the arena up to date, or says one frame later that the device is offline.
  virtual Task<> RefreshFromBackend() = 0;
  // The medal of the player's tier, once tiers are known.
  virtual std::optional<TopPanelCurrency> GetTopPanelMedalCurrency() const = 0;

  Event<bool /*isNewSinceLastSession*/, DateTime /*endDate*/> OnCycleInProgress;
  Event<> OnCycleEnded;
  // Nothing can be done until then.
  Event<DateTime> OnDownTimeInProgress;
  Event<> OnUpdateClientRequired;
  Event<int32_t /*backendCode*/> OnInternalServerError;
  Event<DateTime /*startDate*/> OnCycleWillStart;
  Event<> OnRegainedConnection;
  Event<> OnLostConnection;
};

class DedOvoScreenViewModel final : public IDedOvoScreenViewModel,
                                    public IInitializable,
                                    public IDisposable,
                                    public Tracked {
 public:
  // How long the arena waits after the backend said it has no cycle.
  static constexpr int64_t DOWNTIME_SECONDS = 900;

  void Initialize() override;
  void Dispose() override;
  Task<> RefreshFromBackend() override;
  std::optional<TopPanelCurrency> GetTopPanelMedalCurrency() const override;

 private:
  void OnConnectionChanged();
  void OnCycleInProgressHandler(bool isNew, DateTime endDate);
  void OnCycleEndedHandler();
  void OnCycleWillStartHandler(DateTime startDate);
  void OnServerErrorHandler(UpdateStatsError error, int32_t internalBackendErrorCode);
  void HandleNoEvents();
  Task<> SayOfflineNextFrame();

  Inject<IDedOvoStatsService> statsService;
  Inject<ITimeProvider> timerProvider;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IInternetConnectionManager> internetConnectionManager;
};

}  // namespace velmora
