#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/results/expected.h"
#include "platform/cloud/json.h"

// The names of the wire protocol, which docs/backend.md describes.
namespace velmora {

inline constexpr size_t MAX_CLOUD_MESSAGE_BYTES = size_t{16} << 20;
// What a server reads of one request at most. The largest that the game sends is the upload of a save: the game's
// longest-played save is about 32 kB on the wire, so this leaves room for saves sixteen times as large.
inline constexpr size_t MAX_CLOUD_REQUEST_BYTES = size_t{512} << 10;

namespace CloudOps {
inline constexpr char SIGN_IN_ANONYMOUSLY[] = "auth.signInAnonymously";
inline constexpr char SIGN_IN[] = "auth.signIn";
inline constexpr char LINK[] = "auth.link";
inline constexpr char UNLINK[] = "auth.unlink";
inline constexpr char USER[] = "auth.user";
inline constexpr char SIGN_OUT[] = "auth.signOut";
inline constexpr char DB_GET[] = "db.get";
inline constexpr char DB_SET[] = "db.set";
inline constexpr char DB_PUSH[] = "db.push";
inline constexpr char DB_LISTEN[] = "db.listen";
inline constexpr char DB_UNLISTEN[] = "db.unlisten";
inline constexpr char STORAGE_PUT[] = "storage.put";
inline constexpr char STORAGE_GET_METADATA[] = "storage.getMetadata";
inline constexpr char STORAGE_UPDATE_METADATA[] = "storage.updateMetadata";
inline constexpr char STORAGE_DELETE[] = "storage.delete";
inline constexpr char STORAGE_GET_DOWNLOAD_URL[] = "storage.getDownloadUrl";
inline constexpr char WEB_GET[] = "web.get";
inline constexpr char CALL_FUNCTION[] = "functions.call";
inline constexpr char FETCH_CONFIG[] = "config.fetch";
inline constexpr char REGISTER_PUSH[] = "push.register";
inline constexpr char PING[] = "ping";
}  // namespace CloudOps

namespace AuthProviderIds {
inline constexpr char SOCIAL[] = "social";
inline constexpr char ANDROID_GAMES[] = "android-games";
inline constexpr char IOS_GAMES[] = "ios-games";
inline constexpr char OPEN_ID[] = "openid";
}  // namespace AuthProviderIds

// A file refused because its owner keeps as many files or bytes as the server lets one player keep.
inline constexpr char STORAGE_FULL_MESSAGE[] = "The player's cloud storage is full.";
// A request refused for coming faster than the server's pace for its kind; the same one later is taken.
inline constexpr char TOO_FAST_MESSAGE[] = "Too many at once; try again in a moment.";
inline constexpr char PROVIDER_ALREADY_LINKED_MESSAGE[] = "User has already been linked to the given provider.";
inline constexpr char CREDENTIAL_IN_USE_MESSAGE[] =
    "This credential is already associated with a different user account.";

enum class CloudErrorCode {
  Internal = -1,
  InvalidRequest = -2,
  PermissionDenied = -3,
  Unavailable = -4,
  Timeout = -5,
  Unauthenticated = -6,
  NotFound = -7,
  ProviderAlreadyLinked = -8,
  CredentialInUse = -9,
  FunctionFailed = -10,
};

// "permission-denied" and so on.
std::string_view ToWireName(CloudErrorCode code);
// `Internal` for a name that is not known.
CloudErrorCode CloudErrorCodeFromWireName(std::string_view name);

// How every operation of the cloud client fails.
struct CloudError : std::runtime_error {
  CloudError(CloudErrorCode code, const std::string& message) : runtime_error(message), code(code) {}

  // The server was not reached, or did not answer in time: nothing is known of what was asked.
  bool IsLostConnection() const { return code == CloudErrorCode::Unavailable || code == CloudErrorCode::Timeout; }

  CloudErrorCode code;
};

// A message as a tree; an error for anything but a JSON object within the bounds of size and depth.
Expected<Json> ParseCloudMessage(std::string_view message);
// Compact text. Bytes that are not UTF-8 are replaced, so this never fails.
std::string ToJsonText(const Json& value);

}  // namespace velmora
