#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/async/task.h"
#include "core/di/inject.h"

namespace velmora {

class CloudChannel;

using FileMetadata = std::map<std::string, std::string>;

// A file of the storage, which need not exist.
struct StorageReference {
  // From "scheme://bucket/folder/name"; empty when that is malformed or a component is empty, "." or "..".
  static std::optional<StorageReference> FromAddress(std::string_view address);

  // Within the bucket.
  std::string path;
};

// The file storage. Tasks fail with a `CloudError`, whose code is `NotFound` when there is no such file.
class CloudStorage final : public Tracked {
 public:
  Task<> Put(StorageReference file, std::string bytes, FileMetadata metadata = {});
  Task<FileMetadata> GetMetadata(StorageReference file);
  // Other keys keep their values.
  Task<> UpdateMetadata(StorageReference file, FileMetadata changes);
  Task<> Delete(StorageReference file);
  // An address for `CloudWeb::Get`.
  Task<std::string> GetDownloadUrl(StorageReference file);

 private:
  Inject<CloudChannel> channel;
};

}  // namespace velmora
