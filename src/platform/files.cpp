/*
 * Reads files whole and replaces them whole: a write goes to a temporary copy beside its target,
 * which is flushed and then renamed over it. Failures come back as values with a message, and a
 * failed write also notes a coarse reason for LastWriteFailure. WriteAtomically and CanWriteIn ask
 * for a simulated error before they touch the disk, and KeepAside writes its copy through
 * WriteAtomically.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>

#include "core/log/vortisan_logger.h"
#include "core/runtime/runtime.h"
#include "core/text/format.h"

namespace velmora::Files {
namespace {

namespace fs = std::filesystem;

// What mkostemp replaces with letters and digits.
constexpr std::string_view TEMPORARY_SUFFIX = ".XXXXXX";

Unexpected Failure(std::string_view action, const fs::path& path, std::string_view reason) {
  return {Format("Cannot {0} {1}: {2}", action, path.string(), reason)};
}

// One for each thread, so a write elsewhere cannot overwrite this thread's reason. A successful
// WriteAtomically resets it, while a successful CanWriteIn leaves it as it was.
thread_local WriteFailure lastWriteFailure = WriteFailure::None;

// Notes why a write failed, and gives its failure.
Unexpected WriteFailed(const fs::path& path, int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      lastWriteFailure = WriteFailure::DiskFull;
      break;
    case EROFS:
    case EACCES:
    case EPERM:
      lastWriteFailure = WriteFailure::NotWritable;
      break;
    default:
      lastWriteFailure = WriteFailure::Other;
  }
  return Failure("write", path, std::generic_category().message(error));
}

struct SimulatedDisk {
  std::mutex mutex;
  std::function<int(const fs::path&)> errorFor;
};

int SimulatedError(const fs::path& path) {
  auto& disk = Runtime::State<SimulatedDisk>();
  // Held while errorFor runs, so that callback must not write files or call SimulateWriteErrors:
  // the mutex is not recursive.
  const std::scoped_lock lock(disk.mutex);
  return disk.errorFor ? disk.errorFor(path) : 0;
}

bool IsTemporaryCopy(std::string_view name, std::string_view extension) {
  // Something must stand before the extension, and the substr below needs the length. For ".json"
  // the limit is 5 + 7 = 12 characters, so "a.json.Ab3xYz" with 13 goes on and ".json.Ab3xYz" with
  // 12 does not.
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
    // One call may take only part of the bytes, so the next goes on after them. A call that a
    // signal interrupted is simply made again.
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
  // The file was opened at its end, so its position is its size. A failed tellg gives -1, which
  // turns into the largest size_t and is refused here under the default limit.
  if (static_cast<size_t>(size) > maxBytes) return Failure("read", path, "it is too large");
  std::string bytes(static_cast<size_t>(size), '\0');
  if (!file.seekg(0).read(bytes.data(), size)) return Failure("read", path, std::generic_category().message(errno));
  return bytes;
}

Expected<> WriteAtomically(const fs::path& path, std::string_view bytes) {
  if (const int simulated = SimulatedError(path)) return WriteFailed(path, simulated);
  std::error_code error;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
  if (error) return WriteFailed(path, error.value());

  // The copy lies in the target's own folder because rename replaces a file in one step only
  // within a file system.
  std::string temporary = path.string() + std::string(TEMPORARY_SUFFIX);
  const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) return WriteFailed(path, errno);
  // The bytes have to be on the disk before the rename, or a power cut could leave the name on a
  // file whose contents never arrived.
  const bool isOnDisk = WriteAll(descriptor, bytes) && fdatasync(descriptor) == 0;
  // Kept at once, since close may change errno. A failure of close counts only when nothing failed
  // before it.
  int reason = isOnDisk ? 0 : errno;
  if (close(descriptor) != 0 && reason == 0) reason = errno;
  if (reason == 0 && rename(temporary.c_str(), path.c_str()) == 0) {
    KeepName(path);
    lastWriteFailure = WriteFailure::None;
    return {};
  }
  // Only a failed rename arrives here without a reason, and unlink below could overwrite its
  // errno.
  if (reason == 0) reason = errno;
  unlink(temporary.c_str());
  return WriteFailed(path, reason);
}

WriteFailure LastWriteFailure() { return lastWriteFailure; }

void RemoveUnfinishedWrites(const fs::path& folder, std::initializer_list<std::string_view> extensions) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    // is_regular_file follows links, so a link to a file needs the second test to be passed over.
    if (!entry->is_regular_file(ignored) || entry->is_symlink(ignored)) continue;
    const std::string name = entry->path().filename().string();
    if (std::ranges::any_of(extensions,
                            [&name](std::string_view extension) { return IsTemporaryCopy(name, extension); }))
      fs::remove(entry->path(), ignored);
  }
}

fs::path KeepAside(const fs::path& path, std::string_view bytes, std::string_view why) {
  fs::path kept = path;
  // The same bytes give the same name, so keeping a file again replaces its copy with an equal
  // one.
  kept += Format(".{0}-{1:x8}", why, crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
  if (WriteAtomically(kept, bytes)) return kept;
  // A second name needs no room on the disk, and the file is only ever replaced, never written into.
  std::error_code error;
  fs::create_hard_link(path, kept, error);
  // A name that exists already is no failure: it carries the checksum of these bytes, so the file
  // counts as kept.
  if (error && error != std::errc::file_exists)
    VortisanLogger::LogError(Format("Could not keep {0} aside: {1}", path.string(), error.message()));
  return kept;
}

Expected<> CanWriteIn(const fs::path& folder) {
  if (const int simulated = SimulatedError(folder)) return WriteFailed(folder, simulated);
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return WriteFailed(folder, error.value());
  // A file with no name, so that nothing is left behind however this ends.
  const int descriptor = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (descriptor >= 0) return close(descriptor), Expected<>();
  // These say that the kernel or the file system has no unnamed files, not that the folder refuses
  // a write, so it passes.
  if (errno == EOPNOTSUPP || errno == EISDIR) return {};
  return WriteFailed(folder, errno);
}

void SimulateWriteErrors(std::function<int(const fs::path&)> errorFor) {
  auto& disk = Runtime::State<SimulatedDisk>();
  const std::scoped_lock lock(disk.mutex);
  disk.errorFor = std::move(errorFor);
}

Expected<fs::path> Within(const fs::path& folder, std::string_view relative) {
  // Folded as text, without asking the disk: "a/../b" becomes "b" and passes, while "a/../../b"
  // becomes "../b" and is refused below.
  const fs::path name = fs::path(relative).lexically_normal();
  // System calls end a path at the first NUL, so the file opened would not be the one whose name
  // was checked.
  const bool hasNul = relative.find('\0') != std::string_view::npos;
  if (hasNul || name.empty() || name.is_absolute() || *name.begin() == ".." || name == ".") {
    return Failure("use", name, "it does not name a file inside " + folder.string());
  }
  return folder / name;
}

}  // namespace velmora::Files
