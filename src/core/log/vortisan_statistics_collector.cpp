/*
 * Gathers counters and timings and puts them out in two ways. FunctionPerformance adds up time,
 * calls and successes per function name between BeginFunctionCall and EndFunctionCall, and a
 * one-minute timer, started by a call, sends the totals as breadcrumbs followed by one
 * notification. ToMemoryWarningDict instead takes a snapshot of counters, cache sizes and states
 * as one flat dictionary.
 */
#include "core/log/vortisan_statistics_collector.h"

#include "core/collections/global_cache_manager.h"
#include "core/collections/list_functions.h"
#include "core/collections/map_functions.h"
#include "core/log/error_report_wrapper.h"
#include "core/math/mathf.h"
#include "core/runtime/runtime.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"

namespace velmora {

// The setting is either "on", in any letter case, which takes in everyone, or a comma-separated
// list of user ids: "u1,u2" turns reporting on for "u2" and leaves it off for "u3". An empty user
// id never counts as listed.
ReporterState FunctionPerformance::StateFor(std::string_view setting, std::string_view userId) {
  const bool isListed = !userId.empty() && Contains(Split(setting, ','), userId);
  return EqualsIgnoreCase(setting, "on") || isListed ? ReporterState::CollectAndReport : ReporterState::Off;
}

void FunctionPerformance::BeginFunctionCall(const std::string& functionName) {
  if (reporterState == ReporterState::Off) return loopTimer.Stop();
  reportRequired = true;
  FunctionStats& stats = funcs[functionName];
  stats.functionName = functionName;
  stats.startTime = DateTime::UtcNow();
  // A running timer is left alone, since starting it afresh at each call would keep putting the
  // report off.
  if (loopTimer.IsRunning()) return;
  loopTimer.Init(TimeSpan::FromMinutes(1), [this] { OnReportTimerTick(); });
  loopTimer.Start();
}

void FunctionPerformance::EndFunctionCall(const std::string& functionName, bool success) {
  // A name that was never begun has no start time to measure from, so its end is ignored.
  if (reporterState == ReporterState::Off || !funcs.contains(functionName)) return;
  FunctionStats& stats = funcs.at(functionName);
  stats.totalTimeSpentSec += (DateTime::UtcNow() - stats.startTime).TotalSeconds();
  ++stats.totalCallCount;
  stats.successCount += success;
}

std::string FunctionPerformance::FunctionStats::ToString() const {
  return Format("{0}: {1}sec {2}/{3} total/succ.", functionName, WholeSeconds(), totalCallCount, successCount);
}

void FunctionPerformance::OnReportTimerTick() {
  // Reading the flag also clears it, so a minute in which no call began sends no report. While
  // reporting is off the exchange is not reached and the flag stays as it was.
  if (reporterState == ReporterState::CollectAndReport && std::exchange(reportRequired, false)) Report();
}

void FunctionPerformance::Report() const {
  // Works on copies, so that sorting leaves the stored totals alone. Nothing is reset after a
  // report, so the next one counts the same calls again along with the new ones.
  auto all = Select(funcs, [](const auto& entry) { return entry.second; });
  // The key is calls times whole seconds: 10 calls that took 3 seconds in all weigh 30.
  SortBy(all, [](const FunctionStats& stats) { return stats.totalCallCount * stats.WholeSeconds(); });
  for (const FunctionStats& stats : all) ErrorReportWrapper::Breadcrumb(stats.ToString());
  // Comes last, so that the breadcrumbs it points to have already been left.
  ErrorReportWrapper::Notify("FirebasePerformance", "See breadcrumbs", "");
}

VortisanStatisticsCollector& VortisanStatisticsCollector::Current() {
  return Runtime::State<VortisanStatisticsCollector>();
}

OrderedMap<std::string, VortisanStatisticsCollector::Value> VortisanStatisticsCollector::ToMemoryWarningDict() const {
  // An absent name becomes a default Value, so its key still appears in the dictionary.
  const auto ifKnown = [](const std::optional<std::string>& name) { return name ? Value(*name) : Value(); };
  const GlobalCacheManager& caches = GlobalCacheManager::Current();
  OrderedMap<std::string, Value> dict = {
      {"firebaseFunctionCallCount", firebase.functionCallCount},
      {"firebaseFunctionFailCount", firebase.functionFailCount},
      {"firebaseFunctionFailNoInternetConnectionCount", firebase.functionFailNoInternetConnectionCount},
      {"firebaseFunctionSuccessCount", firebase.functionSuccessCount},
      {"firebaseLatestState", ifKnown(firebase.latestState)},
      {"firebaseDependencyCheckOk", firebase.dependencyCheckOk},
      {"firebaseDependencyStatus", ifKnown(firebase.dependencyStatus)},
      {"firebaseIsDBReady", firebase.isDBReady},
      {"addressablesSmallSpriteCacheSize", caches.smallSpritesCache.UsedCacheSize()},
      {"addressablesLargeSpriteCacheSize", caches.largeSpriteCache.UsedCacheSize()},
      {"addressablesTimestampToLocaltimeCache", caches.timestampToLocaltimeCache.UsedCacheSize()},
      {"addressablesFormatSecondsTextCache", caches.formatSecondsTextCache.UsedCacheSize()},
  };
  // Goes through the kinds rather than the counts, so that a kind not yet counted gets an entry
  // too.
  for (const AssetOperationKind kind : EnumValues<AssetOperationKind>()) {
    dict["addressablesOp" + ToString(kind)] = GetValueOrDefault(assetLoading.operationsCount, kind);
  }
  // Without a low-memory event the seconds are given as -1, because 0 is a true reading just after
  // one.
  const auto& last = lowMemory.lastOccurence;
  dict.insert({
      {"fbIsInitialized", facebook.isInitialized},
      {"fbIsLoggedIn", facebook.isLoggedIn},
      {"secSinceLastLowMem", last ? TruncateToInt((DateTime::Now() - *last).TotalSeconds()) : -1},
      {"lowMemCountInSession", lowMemory.countInSession},
      {"isInBackground", background.isInBackground},
      {"moveToBackgroundCount", background.moveToBackgroundCount},
      {"asyncLoadSceneRequestedScene", asyncLoadSceneRequestedScene},
      {"adsManagerInitComplete", adsManagerInitComplete},
      {"prefabeStoreManagerLoaded", spriteStoreManagerLoaded},
      {"saveStringJsonLengthBytes", saveStringJsonLengthBytes},
      {"currentSceneName", currentSceneName},
  });
  return dict;
}

}  // namespace velmora
