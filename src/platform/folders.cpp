/*
 * Holds the data and cache paths in the runtime's state and makes each folder when it is asked
 * for. Choosing other folders only changes the paths and moves no files, so whatever was written
 * before stays behind in the old place.
 */
#include "platform/folders.h"

#include <cstdlib>
#include <stdexcept>

#include "core/runtime/runtime.h"
#include "core/text/guid.h"

namespace velmora::Folders {
namespace {

namespace fs = std::filesystem;

struct FolderState {
  const fs::path temporary = fs::temp_directory_path() / ("velmora-" + NewGuid());
  fs::path data = temporary;
  fs::path cache = temporary / "cache";

  // Removes the temporary folder alone, whichever paths are in use by then; if it was never made,
  // nothing happens.
  ~FolderState() {
    std::error_code ignored;
    fs::remove_all(temporary, ignored);
  }
};

fs::path DesktopFolder(const char* variable, const char* underHome) {
  // An empty or relative value is passed over in favour of HOME. "/srv/data" gives
  // "/srv/data/velmora".
  if (const char* folder = std::getenv(variable); folder && folder[0] == '/') return fs::path(folder) / "velmora";
  const char* home = std::getenv("HOME");
  if (!home) throw std::runtime_error("HOME is not set; name a data folder with --data-dir");
  return fs::path(home) / underHome / "velmora";
}

// A folder that cannot be made is reported by whatever then fails to write into it.
fs::path Made(const fs::path& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  return folder;
}

}  // namespace

void UseDesktopFolders() {
  auto& state = Runtime::State<FolderState>();
  state.data = DesktopFolder("XDG_DATA_HOME", ".local/share");
  state.cache = DesktopFolder("XDG_CACHE_HOME", ".cache");
}

void Use(const fs::path& dataFolder) {
  auto& state = Runtime::State<FolderState>();
  state.data = fs::absolute(dataFolder);
  state.cache = state.data / "cache";
}

fs::path Data() { return Made(Runtime::State<FolderState>().data); }

fs::path Cache() { return Made(Runtime::State<FolderState>().cache); }

}  // namespace velmora::Folders
