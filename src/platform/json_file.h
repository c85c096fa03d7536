#pragma once

#include <filesystem>

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "platform/files.h"

namespace velmora {

// For small files that the game can do without: a missing one leaves `into` as it is, and so does a damaged one, with
// a warning.
template <class T>
void ReadJsonFile(const std::filesystem::path& path, T& into) {
  const Expected<std::string> json = Files::Read(path);
  if (!json) return;
  if (Expected<T> read = FromJson<T>(*json)) {
    into = std::move(*read);
  } else {
    VortisanLogger::LogWarning("Ignoring " + path.string() + ": " + read.Error());
  }
}

// Logs a failure, and returns whether the file was written.
template <class T>
bool WriteJsonFile(const std::filesystem::path& path, const T& value) {
  const Expected<> written = Files::WriteAtomically(path, ToJson(value));
  if (!written) VortisanLogger::LogError(written.Error());
  return written.HasValue();
}

}  // namespace velmora
