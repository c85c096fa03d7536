#include "platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace velmora::Files {
namespace {

namespace fs = std::filesystem;

// What mkostemp replaces with letters and digits.
constexpr std::string_view TEMPORARY_SUFFIX = ".XXXXXX";

Unexpected Failure(std::string_view action, const fs::path& path, std::string_view reason) {
  return {fmt::format("Cannot {} {}: {}", action, path.string(), reason)};
}

bool IsTemporaryCopy(std::string_view name, std::string_view extension) {
  if (name.size() <= extension.size() + TEMPORARY_SUFFIX.size()) return false;
  const std::string_view suffix = name.substr(name.size() - TEMPORARY_SUFFIX.size());
  const bool isRandom =
      suffix[0] == '.' && std::all_of(suffix.begin() + 1, suffix.end(), [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9');
      });
  return isRandom && name.substr(0, name.size() - suffix.size()).ends_with(extension);
}

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The new name is only sure to outlive a power cut once its folder is on the disk as well. The file is whole either
// way, so a folder that cannot be synced leaves the write standing.
void KeepName(const fs::path& path) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

Expected<std::string> Read(const fs::path& path, size_t maxBytes) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return Failure("read", path, error ? error.message() : "it is not a file");
  // The size is the opened file's: another thread may put a new file in its place at any moment.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return Failure("read", path, std::generic_category().message(errno));
  const std::streamsize size = file.tellg();
  if (static_cast<size_t>(size) > maxBytes) return Failure("read", path, "it is too large");
  std::string bytes(static_cast<size_t>(size), '\0');
  if (!file.seekg(0).read(bytes.data(), size)) return Failure("read", path, std::generic_category().message(errno));
  return bytes;
}

Expected<> WriteAtomically(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (error) return Failure("write", path, error.message());

  std::string temporary = path.string() + std::string(TEMPORARY_SUFFIX);
  const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) return Failure("write", path, std::generic_category().message(errno));
  const bool isOnDisk = WriteAll(descriptor, bytes) && fdatasync(descriptor) == 0;
  if (close(descriptor) == 0 && isOnDisk && rename(temporary.c_str(), path.c_str()) == 0) {
    KeepName(path);
    return {};
  }

  const std::string reason = std::generic_category().message(errno);
  unlink(temporary.c_str());
  return Failure("write", path, reason);
}

void RemoveUnfinishedWrites(const fs::path& folder, std::string_view extension) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (entry->is_regular_file(ignored) && !entry->is_symlink(ignored) &&
        IsTemporaryCopy(entry->path().filename().string(), extension))
      fs::remove(entry->path(), ignored);
  }
}

Expected<fs::path> Within(const fs::path& folder, std::string_view relative) {
  const fs::path name = fs::path(relative).lexically_normal();
  const bool hasNul = relative.find('\0') != std::string_view::npos;
  if (hasNul || name.empty() || name.is_absolute() || *name.begin() == ".." || name == ".") {
    return Failure("use", name, "it does not name a file inside " + folder.string());
  }
  return folder / name;
}

}  // namespace velmora::Files
