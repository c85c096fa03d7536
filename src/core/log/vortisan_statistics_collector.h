#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/collections/ordered_map.h"
#include "core/log/asset_operation_kind.h"
#include "core/time/date_time.h"
#include "core/time/game_loop_timer.h"

namespace velmora {

VELMORA_ENUM(ReporterState, CollectOnly = 0, CollectAndReport = 1, Off = 2);

// Times the remote functions and, where that is switched on, reports the totals once a minute.
class FunctionPerformance {
 public:
  // `setting` is "on", "off", or the ids of the users who report, separated by commas.
  static ReporterState StateFor(std::string_view setting, std::string_view userId);

  void BeginFunctionCall(const std::string& functionName);
  void EndFunctionCall(const std::string& functionName, bool success);

  ReporterState reporterState = ReporterState::CollectOnly;

 private:
  struct FunctionStats {
    std::string functionName;
    DateTime startTime;
    double totalTimeSpentSec = 0;
    int32_t totalCallCount = 0;
    int32_t successCount = 0;

    int64_t WholeSeconds() const { return static_cast<int64_t>(totalTimeSpentSec); }
    std::string ToString() const;
  };

  void OnReportTimerTick();
  void Report() const;

  OrderedMap<std::string, FunctionStats> funcs;
  GameLoopTimer loopTimer;
  bool reportRequired = true;
};

// Counters and flags of the game's technical health. Each is written by the feature that owns the event.
struct VortisanStatisticsCollector {
  // A value that is not known yet is the empty alternative.
  using Value = std::variant<std::monostate, int32_t, bool, std::string>;

  struct FirebaseStats {
    int32_t functionCallCount = 0;
    int32_t functionFailCount = 0;
    int32_t functionFailNoInternetConnectionCount = 0;
    int32_t functionSuccessCount = 0;
    // The two states are held by name.
    std::optional<std::string> latestState;
    std::optional<std::string> dependencyStatus;
    bool dependencyCheckOk = false;
    bool isDBReady = false;
  };

  // Counted from the content loader's reports (`ListenToAssetLoadingDiagnostics`, where the engine is installed).
  struct AssetLoadingStats {
    OrderedMap<AssetOperationKind, int32_t> operationsCount;
  };

  struct FacebookStats {
    bool isInitialized = false;
    // Read when a snapshot is taken.
    bool isLoggedIn = false;
  };

  struct LowMemoryStats {
    std::optional<DateTime> lastOccurence;
    int32_t countInSession = 0;
  };

  struct BackgroundStats {
    int32_t moveToBackgroundCount = 0;
    bool isInBackground = false;
  };

  static VortisanStatisticsCollector& Current();

  // The parameters of the "MemoryWarning" analytics event.
  OrderedMap<std::string, Value> ToMemoryWarningDict() const;

  std::string asyncLoadSceneRequestedScene = "SplashScene";
  // The active scene, read when a snapshot is taken.
  std::string currentSceneName;
  bool adsManagerInitComplete = false;
  bool spriteStoreManagerLoaded = false;
  int32_t saveStringJsonLengthBytes = 0;
  FirebaseStats firebase;
  AssetLoadingStats assetLoading;
  FacebookStats facebook;
  LowMemoryStats lowMemory;
  BackgroundStats background;
  FunctionPerformance performance;
};

}  // namespace velmora
