#pragma once

#include <filesystem>

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "platform/files.h"

namespace velmora {

enum class JsonFileState { Missing, Read, Damaged };

// For small files that the game can do without: a missing one leaves `into` as it is, and so does a damaged one, with
// a warning. A damaged one is first kept aside, since the next write replaces it.
template <class T>
JsonFileState ReadJsonFile(const std::filesystem::path& path, T& into) {
  const Expected<std::string> json = Files::Read(path);
  if (!json) return JsonFileState::Missing;
  Expected<T> read = FromJson<T>(*json);
  if (read) {
    into = std::move(*read);
    return JsonFileState::Read;
  }
  const std::filesystem::path kept = Files::KeepAside(path, *json);
  VortisanLogger::LogWarning("Ignoring " + path.string() + ", kept as " + kept.filename().string() + ": " +
                             read.Error());
  return JsonFileState::Damaged;
}

// Logs a failure, and returns whether the file was written.
template <class T>
bool WriteJsonFile(const std::filesystem::path& path, const T& value) {
  const Expected<> written = Files::WriteAtomically(path, ToJson(value));
  if (!written) VortisanLogger::LogWarning(written.Error());
  return written.HasValue();
}

}  // namespace velmora
