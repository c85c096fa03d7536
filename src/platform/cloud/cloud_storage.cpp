/*
 * Turns each storage operation into one request over `CloudChannel` that names the file by its
 * path. The bucket is dropped when an address is parsed, so only the path travels. File contents
 * go as Base64 text inside the JSON message.
 */
#include "platform/cloud/cloud_storage.h"

#include <nlohmann/json.hpp>

#include "core/text/string_functions.h"
#include "platform/cloud/transport/cloud_channel.h"

namespace velmora {

std::optional<StorageReference> StorageReference::FromAddress(std::string_view address) {
  constexpr std::string_view SCHEME_END = "://";
  const size_t schemeEnd = address.find(SCHEME_END);
  if (schemeEnd == std::string_view::npos) return std::nullopt;
  const size_t bucketEnd = address.find('/', schemeEnd + SCHEME_END.size());
  if (bucketEnd == std::string_view::npos) return std::nullopt;

  const std::string_view path = address.substr(bucketEnd + 1);
  for (const std::string& component : Split(path, '/')) {
    // One bad component refuses the whole address. Nothing is resolved: "a/../b" gives no
    // reference instead of "b".
    if (component.empty() || component == "." || component == "..") return std::nullopt;
  }
  return StorageReference{std::string(path)};
}

Task<> CloudStorage::Put(StorageReference file, std::string bytes, FileMetadata metadata) {
  // Base64 makes 4 characters of every 3 bytes, and that longer text counts towards the channel's
  // `MAX_CLOUD_REQUEST_BYTES`.
  return channel->Request(CloudOps::STORAGE_PUT,
                          {{"path", file.path}, {"data", ToBase64(bytes)}, {"metadata", metadata}});
}

Task<FileMetadata> CloudStorage::GetMetadata(StorageReference file) {
  const Json result = co_await channel->Request(CloudOps::STORAGE_GET_METADATA, {{"path", file.path}});
  co_return result.value("metadata", FileMetadata());
}

Task<> CloudStorage::UpdateMetadata(StorageReference file, FileMetadata changes) {
  return channel->Request(CloudOps::STORAGE_UPDATE_METADATA, {{"path", file.path}, {"metadata", changes}});
}

Task<> CloudStorage::Delete(StorageReference file) {
  return channel->Request(CloudOps::STORAGE_DELETE, {{"path", file.path}});
}

Task<std::string> CloudStorage::GetDownloadUrl(StorageReference file) {
  const Json result = co_await channel->Request(CloudOps::STORAGE_GET_DOWNLOAD_URL, {{"path", file.path}});
  co_return result.at("url").get<std::string>();
}

}  // namespace velmora
