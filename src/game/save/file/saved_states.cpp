/*
 * Puts a prepared state in the place of the save, and reads, writes and lists files in the data
 * folder. RestoreState first tries the state as plain JSON and has DataSaver pack it; a file that
 * gives no record that way is copied byte for byte. DataSaver keeps the record it already had, so
 * a later save of that record replaces the restored file.
 */
#include "game/save/file/saved_states.h"

#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "platform/files.h"

namespace velmora {

namespace DataLoader {

namespace fs = std::filesystem;

Ref<PlayerSaveData> LoadPlayerDataFromLocalFile(const fs::path& folder, const std::string& stateName) {
  const fs::path path = folder / stateName;
  if (fs::exists(path)) return GetPlayerSavedDataFromJSON(*Files::Read(path));
  VortisanLogger::LogError("Could not load data file: " + path.string());
  return nullptr;
}

void RestoreState(const fs::path& folder, const std::string& stateName) {
  auto& saver = ProjectServicesLocator::Locate<DataSaver>();
  if (const Ref<PlayerSaveData> state = LoadPlayerDataFromLocalFile(folder, stateName)) {
    // GetSavedString runs first and takes number n, then SaveLocally writes under n + 1. The
    // state's text also becomes the cached one for the upload.
    saver.SaveLocally(saver.GetSavedString(*state));
  } else if (fs::exists(folder / stateName)) {
    // Null above means either a missing file or one that is not valid plain JSON; the check on
    // existence tells them apart. This copy leaves DataSaver's numbers and cached text untouched.
    DataSaver::CopySaveFile(folder / stateName, UserDataFilePath());
  }
}

void RestoreState(const std::string& stateName) { RestoreState(DataPath(), stateName); }

std::vector<std::string> GetSaveFiles(const fs::path& folder) {
  // directory_iterator throws for a folder that does not exist.
  fs::create_directories(folder);
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    // Subfolders are left out, and the names come in no particular order.
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  }
  return names;
}

std::vector<std::string> GetSaveFiles() { return GetSaveFiles(DataPath()); }

bool QuickFileExists(std::string_view filename) { return fs::exists(DataPath() / filename); }

std::string QuickReadFileText(std::string_view filename) { return *Files::Read(DataPath() / filename); }

fs::path QuickWriteToFile(std::string_view filename, std::string_view content) {
  const fs::path path = DataPath() / filename;
  Files::WriteAtomically(path, content).OrThrow();
  return path;
}

}  // namespace DataLoader

}  // namespace velmora
