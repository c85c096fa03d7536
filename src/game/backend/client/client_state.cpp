/*
 * Brings the client from Init to the point where a user can sign in, follows the internet
 * connection, and reads single values from the database. Initialize starts CheckDependencies,
 * which on success hands over to StartServices; from there AuthStateChanged takes the client on to
 * Ready. Status changes pass through SetStatus, which logs and announces them. isDependencyCheckOk
 * is the gate for later work: until StartServices sets it, connection changes do not touch the
 * auth service. Reads return either a snapshot, a lost connection, or neither when the database
 * refused.
 */
#include "core/async/waits.h"
#include "core/di/project_services_locator.h"
#include "core/log/custom_game_log_manager.h"
#include "core/log/vortisan_logger.h"
#include "core/log/vortisan_statistics_collector.h"
#include "core/time/timestamps.h"
#include "game/backend/client/firebase_manager.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/backend/sign_in/sign_in_preferences.h"
#include "game/data/remote/i_remote_config_manager.h"
#include "game/session/i_save_game_service.h"
#include "platform/cloud/accounts/cloud_auth.h"
#include "platform/cloud/cloud_dependencies.h"
#include "platform/preferences.h"

namespace velmora {

using CustomGameLogManager::AddToStartupLog;
using ErrorReportWrapper::Breadcrumb;

namespace {

// A single read waits this long for its answer, and then takes none. Longer than an answer takes when a busy
// server's database queues the request, so that a slow answer is not taken for a lost one.
constexpr double SINGLE_READ_SECONDS = 5;

// The span lives in the coroutine's frame, so it covers the whole wait and closes when the work
// ends or throws. The name is taken by value because a reference could outlive its string across
// the suspension.
template <class T>
Task<T> InSpan(std::string name, Task<T> work) {
  const auto span = ErrorReportWrapper::StartSpan(name);
  co_return co_await work;
}

DependencyStatus StatusOf(bool isAvailable) {
  return isAvailable ? DependencyStatus::Available : DependencyStatus::Unavailable;
}

// A failure is reported, and the sign-in goes on.
void Configure(std::string_view step, const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Breadcrumb(Log::CurrentStackTrace());
    VortisanLogger::LogReportedError(Format("Startup Config {0} Error: {1}, see breadcrumbs.", step, error.what()));
  }
}

}  // namespace

IFirebaseManager& IFirebaseManager::Instance() { return ProjectServicesLocator::Locate<IFirebaseManager>(); }

void FirebaseManager::Initialize() {
  AddToStartupLog("Firebase-Awake");
  internetConnectionManager->onInternetConnectionChanged.Add(this, &FirebaseManager::OnInternetConnectionChanged);
  // Not awaited: Initialize returns while the check is still going on, and the outcome shows in
  // the status.
  CheckDependencies();
}

void FirebaseManager::FlagCheckDependenciesDelayed() { SetStatus(FirebaseStates::CheckDependenciesDelayed); }

// The new status is stored before it is announced, so listeners that ask for it see the new one.
// Setting the same status again does nothing and raises no event.
void FirebaseManager::SetStatus(FirebaseStates newStatus) {
  if (std::exchange(status, newStatus) == newStatus) return;
  const std::string name(ToString(newStatus));
  AddToStartupLog("FBS=" + name);
  VortisanStatisticsCollector::Current().firebase.latestState = name;
  OnFirebaseStateUpdated(newStatus, UserId());
}

Task<> FirebaseManager::CheckDependencies() {
  AddToStartupLog("Firebase-CheckDependencies1");
  // The check leaves Init at once, so a second call returns here and the services are not started
  // twice.
  if (status != FirebaseStates::Init) co_return;
  SetStatus(FirebaseStates::CheckDependencies);
  auto& statistics = VortisanStatisticsCollector::Current().firebase;
  try {
    AddToStartupLog("Firebase-CheckDependencies2");
    dependencyStatus = co_await ResolveDependencies();
    statistics.dependencyStatus = ToString(dependencyStatus);
    AddToStartupLog("Firebase-CheckDependencies3");
    // Called inside the try block, so an exception thrown while starting the services is also
    // recorded and ends in Error.
    if (dependencyStatus == DependencyStatus::Available) co_return StartServices();
    SetStatus(FirebaseStates::Error);
    VortisanLogger::LogReportedError("Firebase dependencies fix failed");
  } catch (const std::exception& error) {
    // An exception with empty text still leaves a non-empty reason.
    initException = *error.what() ? error.what() : "Unknown error";
    Breadcrumb(Format("Last firebase status: {0}", status));
    Breadcrumb(Format("Dependency status: {0}", statistics.dependencyStatus.value_or("")));
    Breadcrumb(Log::CurrentStackTrace());
    VortisanLogger::LogReportedError("Exception while resolving Firebase dependencies: " + *initException);
    SetStatus(FirebaseStates::Error);
  }
}

// Checks, and only if that fails tries a fix and checks again. The second check alone decides;
// what Fix returns is not looked at.
Task<DependencyStatus> FirebaseManager::ResolveDependencies() {
  DependencyStatus found = StatusOf(co_await InSpan("Firebase-CheckDependencies", dependencies->Check()));
  Breadcrumb(Format("Firebase-CheckDependencies-Status: {0}", found));
  if (found == DependencyStatus::Available) co_return found;

  co_await InSpan("Firebase-FixDependencies", dependencies->Fix());
  found = StatusOf(co_await InSpan("Firebase-CheckDependencies-After-Fix", dependencies->Check()));
  Breadcrumb(Format("Firebase-CheckDependencies-Status-After-Fix: {0}", found));
  co_return found;
}

void FirebaseManager::StartServices() {
  AddToStartupLog("Firebase-CheckDependenciesOK");
  isDependencyCheckOk = true;
  VortisanStatisticsCollector::Current().firebase.dependencyCheckOk = true;
  remoteConfigManager->InitWithBackendClient(true);
  allowAnaltyics = true;
  waitForAuthChoiceSpan = ErrorReportWrapper::StartSpan("Firebase-WaitForAuthChoice");
  // Must come before the call to AuthStateChanged below: with a user already present that call
  // moves on to Ready, and setting this status afterwards would undo it.
  SetStatus(FirebaseStates::WaitingForAuthChoice);
  auth->onStateChanged.Add(this, &FirebaseManager::AuthStateChanged);
  // Called by hand to take over a user who was there before the handler was added. Should the
  // event report the same user as well, the id comparison drops the repeat.
  AuthStateChanged();
}

void FirebaseManager::ConfigureForUser() {
  Configure("ConfigurePerformanceReporting", [this] {
    // Captures a copy of the id, so values that arrive late are applied for the user who was
    // signed in when this was set up.
    remoteConfigManager->ApplyWhenFetched([myUserId = userId](const ISystemValues& values) {
      VortisanStatisticsCollector::Current().performance.reporterState =
          FunctionPerformance::StateFor(values.ReportPerformanceSettings(), myUserId);
    });
  });
  Configure("ConfigureSaveDelay", [this] {
    remoteConfigManager->ApplyWhenFetched(
        [this](const ISystemValues& values) { saveGameService->ConfigureSaveDelay(values.SaveDelaySeconds()); });
  });
}

void FirebaseManager::EstablishDatabaseConnection() {
  if (!IsAuthenticated()) return VortisanLogger::LogError("Trying to establish db connection, but no user");
  // While the flag is set further calls stop here, so the message handlers are not added a second
  // time when another user signs in.
  if (std::exchange(isDatabaseOpen, true)) return;
  OnDatabaseStatusChanged(true);
  // OnTokenReceived stores this key, so a device that has no stored token is not registered from
  // here.
  if (!Preferences::GetString(SignInPreferences::DEVICE_TOKEN_KEY).empty()) RegisterForRemoteNotifications();
}

// Handles both directions: coming online may fetch values, check the user and retry the sign-in,
// while an open database has its listeners told of either change.
void FirebaseManager::OnInternetConnectionChanged() {
  const bool isOnline = internetConnectionManager->IsConnectedToInternet();
  if (isDependencyCheckOk && isOnline) {
    // A game that began offline has played on the defaults: the served values come with the connection.
    if (remoteConfigManager->State() == RemoteValuesState::Failed) (void)remoteConfigManager->FetchAgain();
    // Picks up a user who changed while the device was offline. It runs before the retry below,
    // which is needed only if there is still no user.
    AuthStateChanged();
    // A sign-in that found no server is made again once the server is there, and the client becomes ready as after
    // a start online; one that the server refused stays with the player.
    if (status == FirebaseStates::Error && didSignInLoseConnection && !IsAuthenticated()) AuthenticateAnonymously();
  }
  if (isDatabaseOpen) OnFirebaseDBOnlineStatusChanged(isOnline);
}

// An empty result may mean a timeout, a lost connection or a refusal; the reason is dropped here.
// A path with no data still gives a snapshot.
Task<std::optional<DataSnapshot>> FirebaseManager::GetValueAsyncOnce(DatabaseQuery query) {
  co_return (co_await ReadWithinASecond(std::move(query))).snapshot;
}

// The limit is SINGLE_READ_SECONDS, five seconds. On a timeout the read is reported as lost with a
// Timeout error; nothing here cancels it, and an answer that comes later is ignored.
Task<FirebaseManager::Read> FirebaseManager::ReadWithinASecond(DatabaseQuery query) {
  const Task<Read> read = ReadValue(std::move(query));
  if (!co_await FinishesWithin(read, SINGLE_READ_SECONDS)) {
    co_return Read{.lost = CloudError(CloudErrorCode::Timeout, "The server did not answer in time.")};
  }
  co_return read.Get();
}

// Unlike GetValueAsyncOnce this sets no time limit of its own and waits as long as the database
// call does.
Task<std::optional<DataSnapshot>> FirebaseManager::TryGetValue(DatabaseQuery query) {
  co_return (co_await ReadValue(std::move(query))).snapshot;
}

// A lost connection is handed to the caller without a log entry. Other cloud errors are logged and
// give a Read with neither snapshot nor lost set.
Task<FirebaseManager::Read> FirebaseManager::ReadValue(DatabaseQuery query) {
  try {
    co_return Read{.snapshot = co_await database->Get(query)};
  } catch (const CloudError& error) {
    if (error.IsLostConnection()) co_return Read{.lost = error};
    LogDatabaseError(error);
    co_return Read{};
  }
}

void FirebaseManager::LogDatabaseError(const CloudError& error) {
  VortisanLogger::LogError(Format("Database error: {0} ({1})", error.what(), static_cast<int32_t>(error.code)));
}

int64_t FirebaseManager::Now() const { return ToTimestamp(time->Now()); }

}  // namespace velmora
