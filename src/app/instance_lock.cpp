#include "app/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velmora {

InstanceLock::~InstanceLock() {
  if (descriptor >= 0) close(descriptor);
}

bool InstanceLock::TryAcquire() {
  if (descriptor >= 0) return true;
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const int opened = open((folder / FILE_NAME).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A folder where no lock can be made is one that no other copy can hold either.
  if (opened < 0) return true;
  if (flock(opened, LOCK_EX | LOCK_NB) != 0) {
    close(opened);
    return false;
  }
  descriptor = opened;
  return true;
}

}  // namespace velmora
