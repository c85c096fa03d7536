#include "server/network/server_folder_lock.h"
#include "core/text/format.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace velmora::server {

ServerFolderLock::ServerFolderLock(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / FILE_NAME;
  descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) throw std::runtime_error(Format("cannot open {0}: {1}", file.string(), std::strerror(errno)));
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    char holder[32] = {};
    const ssize_t length = pread(descriptor, holder, sizeof(holder) - 1, 0);
    close(descriptor);
    descriptor = -1;
    const std::string process = length > 0 ? std::string(holder, static_cast<size_t>(length)) : "another process";
    throw FolderInUse(Format("another server ({0}) already serves the data folder {1}", process, folder.string()));
  }
  // Who holds it, for the message of the next one that tries.
  const std::string process = Format("process {0}", getpid());
  if (ftruncate(descriptor, 0) == 0 && pwrite(descriptor, process.data(), process.size(), 0) < 0) {
    // The lock holds all the same; only the message would be vaguer.
  }
}

ServerFolderLock::~ServerFolderLock() {
  if (descriptor >= 0) close(descriptor);
}

}  // namespace velmora::server
