#pragma once

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <memory>

#include "platform/files.h"

namespace velmora {

// The data folder's disk, which a test fills, frees or makes read-only. The real disk is back when it goes.
class FakeDisk {
 public:
  FakeDisk() = default;
  FakeDisk(const FakeDisk&) = delete;
  FakeDisk& operator=(const FakeDisk&) = delete;
  ~FakeDisk() { Free(); }

  void Fill() { Refuse(ENOSPC); }
  void MakeReadOnly() { Refuse(EROFS); }
  void Free() { Files::SimulateWriteErrors({}); }
  // How many writes it has refused, on any thread.
  int Refused() const { return *refused; }

 private:
  void Refuse(int error) {
    Files::SimulateWriteErrors([error, refused = refused](const std::filesystem::path&) {
      ++*refused;
      return error;
    });
  }

  std::shared_ptr<std::atomic<int>> refused = std::make_shared<std::atomic<int>>(0);
};

}  // namespace velmora
