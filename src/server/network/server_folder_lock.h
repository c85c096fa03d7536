#pragma once

#include <filesystem>
#include <stdexcept>

namespace velmora::server {

struct FolderInUse : std::runtime_error {
  using runtime_error::runtime_error;
};

// Holds a server's data folder for as long as it lives, so that a second server on the same database keeps out. The
// operating system lets go when the process ends, however it ends.
class ServerFolderLock {
 public:
  static constexpr char FILE_NAME[] = "server.lock";

  // Throws `FolderInUse`, naming the process that holds it, or another error when no lock can be made there.
  explicit ServerFolderLock(const std::filesystem::path& folder);
  ~ServerFolderLock();
  ServerFolderLock(const ServerFolderLock&) = delete;
  ServerFolderLock& operator=(const ServerFolderLock&) = delete;

 private:
  int descriptor = -1;
};

}  // namespace velmora::server
