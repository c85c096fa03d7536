/*
 * Loads and saves the player's own record, finds other players, and handles friend links,
 * preferences, server time and push messages. Records are read and watched directly in the
 * database, while the record, friend links and user types are changed through server functions
 * called with CallGateway; preferences are written straight to the database. Listeners are added
 * once per subject and pass changes on as events. The device token ties several parts together: it
 * is received and stored here, then sent with the saved record and given to the attribution
 * service at login.
 */
#include <nlohmann/json.hpp>
#include "core/log/vortisan_logger.h"
#include "core/text/string_functions.h"
#include "game/backend/client/firebase_manager.h"
#include "game/backend/client/records.h"
#include "game/backend/connection/lost_connection.h"
#include "game/backend/contract/server_contract.h"
#include "game/backend/gateway/error_codes.h"
#include "game/backend/sign_in/sign_in_preferences.h"
#include "game/services/ads/advertiser_id_manager.h"
#include "platform/cloud/cloud_messaging.h"
#include "platform/device/device_info.h"
#include "platform/preferences.h"
#include "platform/reporting/attribution_service.h"

namespace velmora {

using BackendRecords::ReadPlayer;
using VortisanLogger::LogWarning;

namespace {

// Counted in characters, not bytes: "Zoë" takes four bytes in UTF-8 but is three characters long,
// and is refused.
constexpr int32_t MIN_SEARCH_LENGTH = 4;
constexpr int32_t NAME_SEARCH_RESULTS = 3;

DatabaseQuery Users() { return DatabaseQuery(ServerContract::Paths::USERS); }

DatabaseQuery PlayerPref(const std::string& userId, const std::string& prefName) {
  return DatabaseQuery(ServerContract::Paths::USERS_PREFS).Child(userId).Child(prefName);
}

// Integers stay numbers and strings go without quotes. Anything else is sent as its JSON text, so
// true becomes "true" and a list becomes "[1,2]".
FunctionValue ToParam(const nlohmann::ordered_json& value) {
  if (value.is_number_integer()) return value.get<int64_t>();
  return value.is_string() ? value.get<std::string>() : value.dump();
}

// Lets a caller start a write without waiting for it: a cloud error ends in a warning here instead
// of in a task that nobody looks at.
Task<> WarnOnFailure(Task<> write) {
  try {
    co_await write;
  } catch (const CloudError& error) {
    LogWarning(std::string("Could not store a preference: ") + error.what());
  }
}

}  // namespace

// Null means either that there is no user or that loading failed. A user with no record yet gets a
// new player, which is saved at once.
Task<Ref<ArenaExtendedPlayer>> FirebaseManager::GetCurrentPlayer() {
  // Copied because userId can change while the reads below are waiting, and the whole load must
  // stay with one user.
  const std::string ownId = userId;
  if (ownId.empty()) co_return nullptr;
  try {
    const Ref<ArenaPlayer> record = ReadPlayer(co_await database->Get(Users().Child(ownId)));
    if (!record) {
      const auto newPlayer = MakeRef<ArenaExtendedPlayer>(ownId);
      // Not awaited, so the new player is returned before the server has answered the save.
      SaveCurrentPlayer(newPlayer);
      // The record that the save makes changes later, with a guild joined or founded.
      ListenToPlayerChanges(ownId);
      co_return newPlayer;
    }
    const Ref<ArenaExtendedPlayer> player = co_await GetArenaExtendedPlayer(record);
    ListenToPlayerChanges(ownId);
    co_return player;
  } catch (const std::exception&) {
    co_return nullptr;
  }
}

// The result answers whether the server refused the record for a missing parameter, not whether
// the save worked. A successful save gives false, as do an invalid player, a database that is not
// ready and any other error.
Task<bool> FirebaseManager::SaveCurrentPlayer(Ref<ArenaExtendedPlayer> localPlayer) {
  const TaskCompletionSource<bool> refused;
  if (!IsDBReady() || !localPlayer || !localPlayer->IsValidPlayer()) {
    // Warns only when the database is ready, as then the player must be the reason for stopping.
    if (IsDBReady()) LogWarning("Tried to save an invalid ArenaPlayer, aborting...");
    refused.SetResult(false);
    return refused.GetTask();
  }
  // These fields are filled from the stored preferences before GetDictionaryForSave builds the
  // record, so that the record carries their current values.
  localPlayer->pushToken = Preferences::GetString(SignInPreferences::DEVICE_TOKEN_KEY);
  localPlayer->facebookId = Preferences::GetString(SignInPreferences::FACEBOOK_USER_ID_KEY);
  localPlayer->appsflyerId = Preferences::GetString(SignInPreferences::ATTRIBUTION_USER_ID_KEY);
  localPlayer->UpdateParty();

  FunctionParams params = {{ServerContract::Params::Users::ADVERTISER_ID, AdvertiserIdManager::AdvertiserId()},
                           {ServerContract::Params::Users::OS_VERSION, DeviceInfo::OperatingSystem()}};
  const nlohmann::ordered_json record = localPlayer->GetDictionaryForSave();
  for (const auto& [key, value] : record.items()) params.emplace(key, ToParam(value));
  // Only the server's word that a field will not do is heard: a lost connection leaves the record for the next save.
  CallGateway(
      ServerContract::Functions::USERS_UPDATE_USER_DATA, params,
      [refused](const DataSnapshot&) { refused.SetResult(false); },
      [refused](const ErrorData& error) { refused.SetResult(error.code == ErrorCodes::General::MissingParam); });
  return refused.GetTask();
}

// Null for an empty id or a record without children. Database errors are not caught here and reach
// the awaiting caller.
Task<Ref<ArenaPlayer>> FirebaseManager::GetPlayerById(std::string id) {
  if (id.empty()) co_return nullptr;
  const DataSnapshot record = co_await database->Get(Users().Child(id));
  co_return record.HasChildren() ? ReadPlayer(record) : nullptr;
}

void FirebaseManager::ListenToPlayerChanges(const std::string& playerToGetID) {
  // Tested before the id is entered in trackedPlayers. The other way round, a call made too early
  // would mark the player as watched with no listener behind it, and later calls would do nothing.
  if (!ArenaPlayer::IsUserIdValid(playerToGetID) || !IsDBReady()) return;
  if (!trackedPlayers.insert(playerToGetID).second) return;
  database->Listen(Users().Child(playerToGetID), Kind::Value, this, &FirebaseManager::PlayerUpdated);
}

void FirebaseManager::PlayerUpdated(const DatabaseEvent& event) {
  // PermissionDenied is passed over without a log entry; the check of the player below then
  // decides whether an event is raised.
  if (event.error && event.error->code != CloudErrorCode::PermissionDenied) return LogDatabaseError(*event.error);
  const Ref<ArenaPlayer> player = ReadPlayer(event.snapshot);
  if (player && player->IsValidPlayer()) OnArenaPlayerUpdated(player);
}

// Three answers: true, false, and no value when the read failed, so a caller can tell a free name
// from an unknown one. One match is enough, hence the limit of 1.
Task<std::optional<bool>> FirebaseManager::DoesNameExist(std::string name) {
  const auto found = co_await TryGetValue(Users().OrderByChild(ArenaPlayer::Keys::NAME).EqualTo(name).LimitToFirst(1));
  if (!found) co_return std::nullopt;
  co_return found->Exists();
}

// A cloud error is logged and gives an empty list, which callers cannot tell from a search with no
// match.
Task<std::vector<DataSnapshot>> FirebaseManager::LookUpUsers(DatabaseQuery query) {
  try {
    co_return (co_await database->Get(query)).Children();
  } catch (const CloudError& error) {
    LogRequestFailure("Could not look up user", error);
    co_return {};
  }
}

Task<std::vector<Ref<ArenaPlayer>>> FirebaseManager::GetPlayersByParam(std::string key, std::string value,
                                                                       int32_t maxResults) {
  const auto records = co_await LookUpUsers(Users().OrderByChild(key).EqualTo(value).LimitToFirst(maxResults));
  std::vector<Ref<ArenaPlayer>> players;
  // If one record cannot be read, the loop stops and the players read before it are still
  // returned.
  try {
    for (const DataSnapshot& record : records) players.push_back(ReadPlayer(record));
  } catch (const std::exception&) {
    VortisanLogger::LogError("Could not look up user");
  }
  co_return players;
}

Task<std::vector<std::string>> FirebaseManager::GetPlayersByNameStart(std::string name, int32_t maxResults) {
  std::vector<std::string> ids;
  if (Utf8Length(name) < MIN_SEARCH_LENGTH) {
    LogWarning("Min length for search is 4, aborting");
    co_return ids;
  }
  // The caller may ask for fewer than three but not for more: 10 becomes 3, and 2 stays 2.
  const int32_t limit = std::min(maxResults, NAME_SEARCH_RESULTS);
  const auto records =
      co_await LookUpUsers(Users().OrderByChild(ArenaPlayer::Keys::NAME).StartAt(name).LimitToFirst(limit));
  for (const DataSnapshot& record : records) ids.push_back(record.Key());
  co_return ids;
}

// Does nothing when the database is not ready, and does not tell the caller whether the write
// worked.
void FirebaseManager::SetPlayerPref(const std::string& prefName, bool value) {
  if (IsDBReady()) WarnOnFailure(database->Set(PlayerPref(userId, prefName), value));
}

// The default stands in when the database is not ready, when the read fails, and when the stored
// value is missing or not a boolean.
Task<bool> FirebaseManager::GetPlayerPref(std::string prefName, bool defaultValue) {
  std::optional<DataSnapshot> stored;
  if (IsDBReady()) stored = co_await TryGetValue(PlayerPref(userId, prefName));
  co_return stored ? stored->AsBool().value_or(defaultValue) : defaultValue;
}

void FirebaseManager::StartListeningToUpdates() {
  // Readiness is tested first, so a call that comes too early does not set startedListening and a
  // later one can still subscribe.
  if (!IsDBReady() || std::exchange(startedListening, true)) return;
  // The user can stand on either side of a link and each query filters on one side, so two
  // listeners are needed.
  for (const char* side : {ArenaUserLinks::Keys::USER1, ArenaUserLinks::Keys::USER2}) {
    database->Listen(DatabaseQuery(ServerContract::Paths::USER_LINKS).OrderByChild(side).EqualTo(userId), Kind::Value,
                     this, &FirebaseManager::FriendUpdate);
  }
  ListenForUncollectedMessages();
}

void FirebaseManager::FriendUpdate(const DatabaseEvent& event) {
  if (event.error) return LogDatabaseError(*event.error);
  // Goes through all links in the snapshot, so the event is raised for unchanged friends too.
  for (const DataSnapshot& link : event.snapshot.Children()) {
    OnFriendUpdated(BackendRecords::Read<ArenaUserLinks>(link)->FriendOf(userId));
  }
}

// An invalid player or the user's own id gives false without a server call.
Task<bool> FirebaseManager::AddFriendLink(Ref<ArenaPlayer> newFriend) {
  if (!newFriend || !newFriend->IsValidPlayer() || newFriend->userId == userId) return TaskFromResult(false);
  return Succeeds(CallGateway(ServerContract::Functions::USERS_ADD_USERS_LINK,
                              {{ServerContract::Params::Users::USER_ID, newFriend->userId}}));
}

Task<bool> FirebaseManager::UpdateUserType(const ArenaPlayer& player, UserTypes userType) {
  return Succeeds(CallGateway(ServerContract::Functions::USERS_UPDATE_USER_TYPE,
                              {{ServerContract::Params::Users::USER_ID, player.userId},
                               {ServerContract::Params::Users::USER_TYPE, static_cast<int32_t>(userType)}}));
}

// Falls back to the device's clock when there is no user, when the call fails, and when the reply
// has no time in it, so the result alone does not show which clock it came from.
Task<int64_t> FirebaseManager::GetServerTime() {
  const TaskCompletionSource<int64_t> serverTime;
  if (!IsAuthenticated()) {
    serverTime.SetResult(Now());
    return serverTime.GetTask();
  }
  // Sent with loginRequired as false, so it does not have to wait for Login.
  CallGateway(
      ServerContract::Functions::USERS_GET_SERVER_TIME, {{ServerContract::Params::Users::TIME, Now()}},
      [serverTime, this](const DataSnapshot& reply) {
        serverTime.SetResult(reply.Child(ServerContract::Replies::Users::SERVER_TIME).AsLong().value_or(Now()));
      },
      [serverTime, this](const ErrorData&) { serverTime.SetResult(Now()); }, /*loginRequired=*/false);
  return serverTime.GetTask();
}

// In doubt the data counts as valid: without a user, on an error, or with no verdict in the reply
// the result is true. Only an explicit false from the server makes it false.
Task<bool> FirebaseManager::ValidateData() {
  const TaskCompletionSource<bool> isValid;
  if (!IsAuthenticated()) {
    isValid.SetResult(true);
    return isValid.GetTask();
  }
  CallGateway(
      ServerContract::Functions::USERS_VALIDATE_CLIENT_DATA, {{ServerContract::Params::Users::TIME, Now()}},
      [isValid](const DataSnapshot& reply) {
        isValid.SetResult(reply.Child(ServerContract::Replies::Users::IS_TIME_VALID).AsBool().value_or(true));
      },
      [isValid](const ErrorData&) { isValid.SetResult(true); }, /*loginRequired=*/false);
  return isValid.GetTask();
}

void FirebaseManager::RegisterForRemoteNotifications() {
  if (!isDependencyCheckOk) return;
  // Both handlers are added before the token is requested, so a token that arrives at once is not
  // missed.
  messaging->onTokenReceived.Add(this, &FirebaseManager::OnTokenReceived);
  messaging->onMessageReceived.Add(this, &FirebaseManager::OnRemoteNotificationMessageReceived);
  messaging->RequestToken();
}

// Only stores the token; SaveCurrentPlayer and RecordUninstallTokenOnce read it from the
// preferences later.
void FirebaseManager::OnTokenReceived(const std::string& token) {
  SignInPreferences::SetText(SignInPreferences::DEVICE_TOKEN_KEY, token);
}

void FirebaseManager::RecordUninstallTokenOnce() {
  if (tokenSent) return;
  const std::string token = Preferences::GetString(SignInPreferences::DEVICE_TOKEN_KEY);
  if (token.empty()) return;
  try {
    IAttributionService* service = attribution.TryGet();
    if (!service) return;
    service->UpdateServerUninstallToken(token);
    // Set only after the service has taken the token. With no token, no service or an exception it
    // stays false, and the next Login tries again.
    tokenSent = true;
  } catch (const std::exception&) {
    VortisanLogger::LogError("Could not register uninstall token");
  }
}

void FirebaseManager::OnRemoteNotificationMessageReceived(const std::optional<PushNotification>& notification) {
  // A message without a notification part has no title or body to pass on, so it ends in a
  // warning.
  if (!notification) return LogWarning("Received a new empty message");
  onPushNotificationRecieved(notification->title, notification->body);
}

}  // namespace velmora
