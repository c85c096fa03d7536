/*
 * Signs users in and out through the cloud auth service, attaches or removes sign-in providers,
 * and then logs the user in at the game server. The sign-in methods do not store the user
 * themselves: AuthStateChanged copies the id of the auth service's current user into userId, and a
 * non-empty userId is what counts as authenticated. That same handler opens the database
 * connection and moves the status to Ready, or back to WaitingForAuthChoice when the user is gone.
 * Login is a separate, later step: it needs a userId, and isLoggedIn is set here by a successful
 * reply alone.
 */
#include "core/async/waits.h"
#include "core/log/custom_game_log_manager.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/device_clock.h"
#include "core/time/timestamps.h"
#include "game/backend/callbacks.h"
#include "game/backend/client/firebase_manager.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/gateway/i_backend_services.h"
#include "game/backend/sign_in/sign_in_preferences.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/save/player_data.h"
#include "game/session/i_local_player_provider.h"
#include "platform/cloud/accounts/cloud_auth.h"
#include "platform/cloud/transport/protocol.h"
#include "platform/device/device_info.h"

namespace velmora {

using VortisanLogger::LogError;
using VortisanLogger::LogWarning;

namespace {

// UserIsLinked and UnlinkAllCloudProviders both walk this list, so a provider left out of it
// neither counts as a link nor gets unlinked with the rest.
constexpr const char* AVAILABLE_PROVIDERS[] = {AuthProviderIds::SOCIAL, AuthProviderIds::IOS_GAMES,
                                               AuthProviderIds::OPEN_ID, AuthProviderIds::ANDROID_GAMES};
// Ten waits of half a second give the dependency check about five seconds before
// AuthenticateAnonymously gives up.
constexpr int32_t DEPENDENCY_WAITS = 10;
constexpr double DEPENDENCY_WAIT_SECONDS = 0.5;

// An id that matches none of the tests below is stored as Anonymous.
void SetRecentProviderById(const std::string& providerId) {
  auto provider = PreferredAuthProvider::Anonymous;
  if (providerId == AuthProviderIds::SOCIAL) provider = PreferredAuthProvider::Facebook;
  if (providerId == AuthProviderIds::IOS_GAMES) provider = PreferredAuthProvider::GameCenter;
  if (providerId == AuthProviderIds::ANDROID_GAMES) provider = PreferredAuthProvider::GooglePlay;
  SignInPreferences::SetRecentProvider(provider);
}

// Takes milliseconds, hence the division by 1000. The sign is written apart from the digits
// because whole hours lose it: -30 minutes is 0 hours and 30 minutes, and must still read
// "-00:30:00". Likewise 330 gives "05:30:00" and -210 gives "-03:30:00".
std::string UtcOffsetText(int64_t timestamp) {
  const auto minutes = static_cast<int32_t>(DeviceClock::UtcOffsetAt(timestamp / 1000).TotalMinutes());
  return Format("{0}{1:d2}:{2:d2}:00", minutes < 0 ? "-" : "", std::abs(minutes) / 60, std::abs(minutes) % 60);
}

}  // namespace

// Reads the copied id and not the auth service, so it turns true only once AuthStateChanged has
// run for the new user.
bool FirebaseManager::IsAuthenticated() const { return !userId.empty(); }

// The order of the tests matters: the current user may be null and is checked before it is asked
// for its providers.
bool FirebaseManager::IsUserLoggedInWithProvider(const std::string& providerId) const {
  return IsAuthenticated() && auth->CurrentUser() && auth->CurrentUser()->HasProvider(providerId);
}

// False for a user who has none of the listed providers, as after an anonymous sign-in.
bool FirebaseManager::UserIsLinked() const {
  return std::ranges::any_of(AVAILABLE_PROVIDERS, [this](const char* id) { return IsUserLoggedInWithProvider(id); });
}

void FirebaseManager::SetFacebookId(const std::string& id) {
  SignInPreferences::SetText(SignInPreferences::FACEBOOK_USER_ID_KEY, id);
}

std::string FirebaseManager::ImpersonateId() const { return backendServices->ImpersonateId(); }

void FirebaseManager::SetImpersonateId(const std::string& id) { backendServices->SetImpersonateId(id); }

// Runs on the auth service's event, once directly from StartServices, and again whenever the
// connection comes back, so it has to bear repeated calls.
void FirebaseManager::AuthStateChanged() {
  waitForAuthChoiceSpan.End();
  const auto span = ErrorReportWrapper::StartSpan("Firebase-AuthStateChanged");
  const std::string currentId = auth->CurrentUser() ? auth->CurrentUser()->id : "";
  // With an unchanged id nothing below is repeated. This also covers having no user before and
  // after: "" equals "", and a status such as Error or WaitingForAuthChoice stays as it was.
  if (currentId == userId) return;

  // Stored before the steps below, because ConfigureForUser, UpdateSigninMethod and
  // EstablishDatabaseConnection all read it.
  userId = currentId;
  backendServices->SetUserId(userId);
  ErrorReportWrapper::Breadcrumb("Firebase.SetUserId to " + userId);
  if (!IsAuthenticated()) {
    SignInPreferences::SetSignInStatus(SignInMethods::Unknown);
    return SetStatus(FirebaseStates::WaitingForAuthChoice);
  }

  ConfigureForUser();
  SignInPreferences::SetText(SignInPreferences::USER_ID_KEY, userId);
  ErrorReportWrapper::SetUser(userId);
  localPlayerProvider->RunWhenLocalPlayerReady(
      [](Player& player) { ErrorReportWrapper::SetPlayerName(player.Name()); });
  UpdateSigninMethod();
  EstablishDatabaseConnection();
  // Comes last, so that whoever reacts to Ready finds the sign-in method stored and the database
  // already announced as open.
  SetStatus(FirebaseStates::Ready);
}

// Either platform's game service counts as PlatformCloud; a user with other providers or none gets
// NoPlatformCloud. Unknown is kept for having no user at all.
void FirebaseManager::UpdateSigninMethod() {
  const bool hasGameServices = IsUserLoggedInWithProvider(AuthProviderIds::ANDROID_GAMES) ||
                               IsUserLoggedInWithProvider(AuthProviderIds::IOS_GAMES);
  SignInPreferences::SetSignInStatus(hasGameServices ? SignInMethods::PlatformCloud : SignInMethods::NoPlatformCloud);
}

// Reports failure through the status and the result: exceptions derived from std::exception that
// the sign-in throws are caught here.
Task<bool> FirebaseManager::AuthenticateAnonymously() {
  // The loop ends early once StartServices sets the flag.
  for (int32_t waits = 0; waits < DEPENDENCY_WAITS && !isDependencyCheckOk; ++waits) {
    co_await WaitRealSeconds(DEPENDENCY_WAIT_SECONDS);
  }
  if (!isDependencyCheckOk) {
    LogWarning("Cannot connect to firebase, authentication not initalized");
    SetStatus(FirebaseStates::Error);
    co_return false;
  }
  // Tested after the wait and not before it, since StartServices calls AuthStateChanged and may
  // have picked up an existing user in the meantime.
  if (IsAuthenticated()) co_return true;

  try {
    SetStatus(FirebaseStates::Authenticating);
    SignInPreferences::SetRecentProvider(PreferredAuthProvider::Anonymous);
    // Cleared for each attempt, because OnInternetConnectionChanged reads it to decide whether to
    // sign in again. A stale true would repeat a sign-in that the server had refused.
    didSignInLoseConnection = false;
    co_await auth->SignInAnonymously();
  } catch (const std::exception& error) {
    // An exception that is not a CloudError gives a null pointer here and so does not count as a
    // lost connection.
    const auto* cloudError = dynamic_cast<const CloudError*>(&error);
    didSignInLoseConnection = cloudError && cloudError->IsLostConnection();
    LogWarning(Format("Cannot connect to firebase - {0}", error.what()));
    CustomGameLogManager::AddToStartupLog("Firebase-connectAnonymouslyException");
    if (*error.what()) CustomGameLogManager::AddToStartupLog(error.what());
    SetStatus(FirebaseStates::Error);
  }
  co_return IsAuthenticated();
}

// With a user present the credential is added to that user, so an anonymous player keeps the same
// account; without one it starts a new sign-in. A provider the user already has returns true
// without a cloud call.
Task<bool> FirebaseManager::AuthenticateWithCloudProvider(AuthCredential credential) {
  if (IsUserLoggedInWithProvider(credential.provider)) co_return true;
  didProviderSignInLoseConnection = false;
  const bool success = co_await (IsAuthenticated() ? LinkProvider(credential) : NewSignIn(credential));
  // The preference changes on success only, so a failed attempt leaves the last provider that was
  // stored.
  if (success) SetRecentProviderById(credential.provider);
  co_return success;
}

Task<bool> FirebaseManager::NewSignIn(AuthCredential credential) {
  // Kept for putting the status back after a failure. That happens only while the status is still
  // Authenticating, so one set during the wait is not overwritten. On success AuthStateChanged
  // moves the status on.
  const FirebaseStates before = status;
  SetStatus(FirebaseStates::Authenticating);
  try {
    co_await auth->SignIn(credential);
    co_return true;
  } catch (const CloudError& error) {
    didProviderSignInLoseConnection = error.IsLostConnection();
    // The client is as it was: a start-up that waits for it to settle goes on, and one that found no server signs in
    // once the server is back.
    if (status == FirebaseStates::Authenticating) SetStatus(before);
    co_return false;
  }
}

// False covers both a lost connection and a refusal; didProviderSignInLoseConnection tells the two
// apart. A provider that is already linked is not yet a failure and goes on to the reload.
Task<bool> FirebaseManager::LinkProvider(AuthCredential credential) {
  try {
    co_await auth->Link(credential);
    co_return true;
  } catch (const CloudError& error) {
    didProviderSignInLoseConnection = error.IsLostConnection();
    // No server to speak to is the player's network, not a fault of the game's.
    if (didProviderSignInLoseConnection) {
      LogWarning(std::string("Could not link with current user, no connection: ") + error.what());
      co_return false;
    }
    VortisanLogger::LogReportedError(std::string("Did not link with current user, error: ") + error.what());
    if (error.code == CloudErrorCode::CredentialInUse) LogError("Different account found");
    if (error.code != CloudErrorCode::ProviderAlreadyLinked) co_return false;
  }
  // Another device has linked it.
  try {
    // The local copy of the user may not show the link yet, so it is fetched again before the
    // provider is looked for. This stands after the handler because C++ does not allow co_await
    // inside a catch block.
    co_await auth->Reload();
  } catch (const CloudError&) {
    co_return false;
  }
  co_return IsUserLoggedInWithProvider(credential.provider);
}

Task<bool> FirebaseManager::UnlinkCloudProvider(std::string providerId) {
  try {
    co_await auth->Unlink(providerId);
    co_return true;
  } catch (const CloudError&) {
    LogError("UnlinkAsync crashed");
  }
  co_return false;
}

// The map holds an entry for each listed provider the user had when its turn came, with whether
// unlinking worked. A provider that was not linked is absent, not false. One failure does not stop
// the others.
Task<std::map<std::string, bool>> FirebaseManager::UnlinkAllCloudProviders() {
  std::map<std::string, bool> result;
  for (const char* id : AVAILABLE_PROVIDERS) {
    if (IsUserLoggedInWithProvider(id)) result[id] = co_await UnlinkCloudProvider(id);
  }
  co_return result;
}

// userId is not cleared here; AuthStateChanged does that when the current user is gone, and sets
// the status back to WaitingForAuthChoice.
void FirebaseManager::SignOutOfFirebase() {
  if (IsAuthenticated()) auth->SignOut();
  // The server no longer knows us: calls wait for the next login instead of failing unsigned.
  isLoggedIn = false;
  SignInPreferences::SetText(SignInPreferences::USER_ID_KEY, "");
}

// Not a coroutine: the task comes from a completion source that the reply callbacks fill. Failures
// complete it with a default LoginResult and do not throw.
Task<LoginResult> FirebaseManager::Login(Ref<Player> player) {
  const TaskCompletionSource<LoginResult> outcome;
  if (!player) {
    LogWarning("Tried to save an invalid ArenaPlayer, aborting...");
    outcome.SetResult({});
    return outcome.GetTask();
  }
  // The server knows nobody without a user, and a sign-in that is still to come logs in as it makes the client ready.
  if (!IsAuthenticated()) {
    outcome.SetResult({});
    return outcome.GetTask();
  }
  // Both outcomes are timed from the call; the one that happens is reported and the other forgotten.
  struct Spans {
    ErrorReportWrapper::WrappedSpan success = ErrorReportWrapper::StartSpan("FirebaseManager.Login.Success");
    ErrorReportWrapper::WrappedSpan failed = ErrorReportWrapper::StartSpan("FirebaseManager.Login.Failed");

    // A call that never answers reports neither.
    ~Spans() {
      success.Discard();
      failed.Discard();
    }

    void Report(bool succeeded) {
      (succeeded ? success : failed).End();
      (succeeded ? failed : success).Discard();
    }
  };
  // Shared by both callbacks. If neither is ever called, the spans are discarded when the last
  // callback is released.
  const auto spans = std::make_shared<Spans>();
  RecordUninstallTokenOnce();
  // Passes loginRequired as false because this call is itself the login; waiting for an earlier
  // one would hold it up for good.
  ExecuteRemoteFunction(
      ServerContract::Functions::USERS_LOGIN, LoginParams(*player),
      [this, outcome, spans](const DataSnapshot& reply) {
        // Set before the result, so that code resumed by the result already finds the client
        // logged in.
        isLoggedIn = true;
        outcome.SetResult(
            {.success = true,
             .isBetaUpgrade = reply.Child(ServerContract::Replies::Users::IS_BETA_UPGRADE).AsBool().value_or(false)});
        spans->Report(true);
      },
      [outcome, spans](const std::string& message) {
        LogWarning(Format("Login error - {0}", message));
        outcome.SetResult({});
        spans->Report(false);
      },
      /*loginRequired=*/false);
  return outcome.GetTask();
}

// Gathers the player's present state into named parameters, for Login to send.
FunctionParams FirebaseManager::LoginParams(const Player& player) const {
  const PlayerData& data = player.Data();
  // An empty name is sent as "na".
  const std::string deviceName = DeviceInfo::Name();

  namespace Params = ServerContract::Params::Users;
  FunctionParams params = {{Params::TIME, Now()},
                           {Params::UTC_OFFSET, UtcOffsetText(Now())},
                           {Params::START_TIME, data.playingStartTime},
                           {Params::GOLD, data.gold},
                           {Params::GOLD_SPENT, data.goldSpent},
                           {Params::DIAMONDS, data.diamonds},
                           {Params::DIAMONDS_SPENT, data.diamondsSpent},
                           {Params::DIAMONDS_PURCHASED, data.diamondsPurchased},
                           {Params::CHARACTERS_AMOUNT, std::ssize(data.characters)},
                           {Params::POWER, AutoBattleSystem::CalcArmyStrength(player.AllCharacters())},
                           {Params::DEVICE_NAME, deviceName.empty() ? "na" : deviceName},
                           {Params::SCORES, ToJson(player.OnlineScores())},
                           {Params::OS_VERSION, DeviceInfo::OperatingSystem()},
                           {Params::PROGRESS, gameProgressManager->GetGameProgressJson()},
                           {Params::KINGDOM_LEVEL, playerKingdomLevelManager->KingdomLevel()}};
  // Without a provider the energy entries are left out altogether, not sent as zero.
  if (!energyManagerProvider) return params;

  using enum EnergyType;
  // Each type adds two entries, the energy left and its cap, under keys formatted from the type.
  for (const EnergyType type : {World, Tournament, Guild, Train, DedOvoArena}) {
    const IPlayerEnergyManager& energy = energyManagerProvider->GetEnergyManager(type);
    params[Format(Params::ENERGY_FORMAT, type)] = energy.EnergyRemaining();
    params[Format(Params::ENERGY_CAP_FORMAT, type)] = energy.EnergyCap();
  }
  return params;
}

}  // namespace velmora
