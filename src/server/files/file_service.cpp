/*
 * Answers the storage operations on users' files and the web downloads. The constructor enters
 * each handler in the table bound to this object, so the service must stay in place as long as the
 * table is used. Handlers pass a file's path through CheckedPath before they ask the store about
 * it. GetDownloadUrl gives a link that Download later takes back, checking the rights anew.
 */
#include "server/files/file_service.h"

#include <nlohmann/json.hpp>

#include "core/text/string_functions.h"
#include "server/database/tree_path.h"
#include "server/store/store.h"

namespace velmora::server {
namespace {

constexpr std::string_view DOWNLOAD_PREFIX = "velmora://files/";

enum class Access { Read, Write };

// Rights come before existence, so nobody learns whether another has a save.
std::string CheckedPath(const Caller& caller, std::string_view text, Access access) {
  const TreePath path(text);
  const bool isReplay = path.Matches("UserSaveFiles/*/OnlineBattles/*");
  // Either pattern fixes the depth at three or four keys, so the owner's key read below is there.
  // A caller with no user id is denied even a replay, which Download relies on, as anybody may
  // call it.
  if (caller.userId.empty() || (!isReplay && !path.Matches("UserSaveFiles/*/*"))) DenyAccess();
  // User a may read UserSaveFiles/b/OnlineBattles/x but not write it, and may not read
  // UserSaveFiles/b/x.
  if (path.Keys()[1] != caller.userId && !(isReplay && access == Access::Read)) DenyAccess();
  return path.Text();
}

std::string CheckedPath(const Request& request, Access access) {
  return CheckedPath(request.caller, request.args.Text("path"), access);
}

std::string MergedMetadata(Json metadata, const Arguments& args) {
  const Json& changes = args.Value("metadata");
  if (!changes.is_null()) {
    // Null is no string either, so a change can add or replace an entry but not remove one.
    if (!changes.is_object() || !std::ranges::all_of(changes, &Json::is_string)) Arguments::Reject("metadata");
    metadata.update(changes);
  }
  std::string text = ToJsonText(metadata);
  // The bound is on the merged text, so a row of small updates cannot grow the metadata past it.
  if (text.size() > FileService::MAX_METADATA_BYTES) Arguments::Reject("metadata");
  return text;
}

// A page's address is "<any base>/o/<path, with its slashes escaped>?alt=media".
std::string PagePath(std::string_view url) {
  // The last component is taken while the slashes are still escaped: "base/o/a%2Fb?alt=media"
  // gives "a%2Fb", then "a/b". Unescaping first would leave only "b".
  return Replace(LastPathComponent(url.substr(0, url.find('?'))), "%2F", "/");
}

[[noreturn]] void ThrowNotFound() { throw CloudError(CloudErrorCode::NotFound, "The object does not exist."); }

}  // namespace

FileService::FileService(Store& store, std::map<std::string, std::string> pages, Operations& operations)
    : store(store), pages(std::move(pages)) {
  changesOf.CountIn(store, "file changes of");
  downloadsOf.CountIn(store, "downloads of");
  using enum Audience;
  operations[CloudOps::STORAGE_PUT] = {SignedIn, std::bind_front(&FileService::Put, this)};
  operations[CloudOps::STORAGE_GET_METADATA] = {SignedIn, std::bind_front(&FileService::GetMetadata, this)};
  operations[CloudOps::STORAGE_UPDATE_METADATA] = {SignedIn, std::bind_front(&FileService::UpdateMetadata, this)};
  operations[CloudOps::STORAGE_DELETE] = {SignedIn, std::bind_front(&FileService::Delete, this)};
  operations[CloudOps::STORAGE_GET_DOWNLOAD_URL] = {SignedIn, std::bind_front(&FileService::GetDownloadUrl, this)};
  operations[CloudOps::WEB_GET] = {Anybody, std::bind_front(&FileService::Download, this)};
}

void FileService::CheckQuota(const std::string& userId, const std::string& path, size_t bytes) {
  // The user's files lie between their folder's name with a slash and with the character after it.
  const std::string folder = "UserSaveFiles/" + userId;
  // "0" follows "/" in ASCII, so for user 7 the range runs from "UserSaveFiles/7/" to
  // "UserSaveFiles/70" and leaves out the files of user 71.
  const Store::Usage kept = store.FilesBetween(folder + "/", folder + "0", path);
  // Reaching a limit exactly is allowed. At 256 KiB each, 64 files fill the 16 MiB, long before
  // the count of 500 matters.
  if (kept.files + 1 > MAX_FILES_PER_USER || kept.bytes + bytes > MAX_BYTES_PER_USER) {
    throw CloudError(CloudErrorCode::PermissionDenied, STORAGE_FULL_MESSAGE);
  }
}

Json FileService::Put(const Request& request) {
  const std::string path = CheckedPath(request, Access::Write);
  // Comes after the rights and before the decoding, so a denied path costs none of the user's
  // pace, while data refused below does.
  if (!changesOf.Take(request.caller.userId, request.now)) RefuseTooFast();
  // Base64 is a third longer than its bytes, 349,528 characters for a full 262,144, so the text
  // gets the request's bound and the file's own limit is checked once it is decoded.
  const std::optional<std::string> bytes = FromBase64(request.args.Text("data", MAX_CLOUD_REQUEST_BYTES));
  if (!bytes || bytes->size() > MAX_FILE_BYTES) Arguments::Reject("data");
  CheckQuota(request.caller.userId, path, bytes->size());
  // Starts from an empty object, so an upload over an existing file drops its old metadata, where
  // UpdateMetadata keeps what is not changed.
  store.PutFile(path, MergedMetadata(Json::object(), request.args), *bytes);
  return Json::object();
}

Json FileService::GetMetadata(const Request& request) {
  return {{"metadata", Json::parse(StoredMetadata(CheckedPath(request, Access::Read)))}};
}

Json FileService::UpdateMetadata(const Request& request) {
  const std::string path = CheckedPath(request, Access::Write);
  if (!changesOf.Take(request.caller.userId, request.now)) RefuseTooFast();
  // StoredMetadata throws when there is no such file, so nothing is set for one that was not
  // uploaded.
  store.SetFileMetadata(path, MergedMetadata(Json::parse(StoredMetadata(path)), request.args));
  return Json::object();
}

Json FileService::Delete(const Request& request) {
  const std::string path = CheckedPath(request, Access::Write);
  if (!store.DeleteFile(path)) ThrowNotFound();
  return Json::object();
}

Json FileService::GetDownloadUrl(const Request& request) {
  const std::string path = CheckedPath(request, Access::Read);
  if (!store.HasFile(path)) ThrowNotFound();
  // The link carries no right of its own: whoever brings it to Download must be allowed to read
  // the path.
  return {{"url", std::string(DOWNLOAD_PREFIX) + path}};
}

Json FileService::Download(const Request& request) {
  const std::string& userId = request.caller.userId;
  // Counted before the address is looked at, so failed downloads count too. The word in front
  // keeps a client's address apart from a user id of the same text.
  if (!downloadsOf.Take(userId.empty() ? "from " + request.client.from : userId, request.now)) RefuseTooFast();
  const std::string& url = request.args.Text("url");
  std::optional<std::string> bytes;
  if (url.starts_with(DOWNLOAD_PREFIX)) {
    const std::string path = CheckedPath(request.caller, url.substr(DOWNLOAD_PREFIX.size()), Access::Read);
    bytes = store.FileData(path);
  } else if (const auto page = pages.find(PagePath(url)); page != pages.end()) {
    bytes = page->second;
  }
  // A missing file and an unknown page both end here, while a file that the caller may not read
  // was already denied above.
  if (!bytes) ThrowNotFound();
  return {{"data", ToBase64(*bytes)}};
}

std::string FileService::StoredMetadata(const std::string& path) {
  const std::optional<std::string> metadata = store.FileMetadata(path);
  if (!metadata) ThrowNotFound();
  return *metadata;
}

}  // namespace velmora::server
