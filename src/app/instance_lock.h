#pragma once

#include <filesystem>

namespace velmora {

// Holds the data folder for this copy of the game, so that a second copy on the same save can tell and keep out.
// The operating system lets go when the copy ends, however it ends.
class InstanceLock {
 public:
  static constexpr char FILE_NAME[] = "velmora.lock";

  explicit InstanceLock(std::filesystem::path folder) : folder(std::move(folder)) {}
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // False when another copy holds it.
  bool TryAcquire();

 private:
  std::filesystem::path folder;
  int descriptor = -1;
};

}  // namespace velmora
