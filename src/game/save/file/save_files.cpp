/*
 * Loading reads the save file, undoes its Base64 and zip layers, parses the JSON and checks the
 * result; a failure on the way ends in a null record. A file that gives no record, or one of an
 * unsupported version, is set aside before the caller hears of it, because the next save replaces
 * it. The remaining functions build the paths in the data and cache folders and pass zip work to
 * the provider that DataSaver also uses.
 */
#include "game/save/file/save_files.h"

#include "core/json/archive.h"
#include "core/log/vortisan_logger.h"
#include "core/log/vortisan_statistics_collector.h"
#include "core/runtime/runtime.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/save/file/caching_zip_provider.h"
#include "game/save/player_save_data.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace velmora {

namespace DataLoader {
namespace {

namespace fs = std::filesystem;

// Turns an error thrown while unpacking into a log line and null, so that LoadPlayerData still
// gets to set the file aside. JSON that does not parse or is not a valid save also gives null, but
// without this log line.
Ref<PlayerSaveData> Decode(const Expected<std::string>& file) {
  try {
    const std::optional<std::string> zipped = FromBase64(file.Value());
    if (!zipped) throw std::runtime_error("The text is not Base64");
    const std::string json = Unzip(*zipped);
    VortisanStatisticsCollector::Current().saveStringJsonLengthBytes = static_cast<int32_t>(json.size());
    return GetPlayerSavedDataFromJSON(json);
  } catch (const std::exception& error) {
    VortisanLogger::LogError(Format("Tried unzipping and reading local file, got an error {0}", error.what()));
    return nullptr;
  }
}

// The new game's first save will replace the file.
void KeepRefusedSave(const Expected<std::string>& file) {
  if (file) {
    Files::KeepAside(UserDataFilePath(), *file);
    return;
  }
  // A second name needs no right to read it.
  fs::path kept = UserDataFilePath();
  kept += ".refused-unreadable";
  std::error_code error;
  // The link is a second name for the same data. A save that replaces the file puts new data under
  // the old name and leaves the linked data alone.
  fs::create_hard_link(UserDataFilePath(), kept, error);
  // A link left by an earlier refusal counts as success, so the first file kept under this name
  // stays.
  if (error && error != std::errc::file_exists)
    VortisanLogger::LogError("Could not keep the refused save: " + error.message());
}

}  // namespace

fs::path DataPath() { return Folders::Data(); }

fs::path CachePath() { return Folders::Cache(); }

fs::path UserDataFilePath() { return DataPath() / PLAYER_DATA_FILE_NAME; }

fs::path UserMigrationBackupFilePath() { return DataPath() / PLAYER_MIGRATION_BACKUP_FILE_NAME; }

std::optional<fs::path> CacheFilePath(std::string_view fileName) {
  // The length of 3 keeps the NUL in the set; without it the view would end there and hold just
  // the two slashes.
  constexpr std::string_view FORBIDDEN("/\\\0", 3);
  // The two dot names pass the character check below but stand for folders, and an empty name
  // would lead to the cache folder itself.
  if (fileName.empty() || fileName == "." || fileName == "..") return std::nullopt;
  if (fileName.find_first_of(FORBIDDEN) != std::string_view::npos) return std::nullopt;
  return CachePath() / fileName;
}

bool HasLocalSavedData() {
  std::error_code error;
  // With an error_code, a file that cannot be examined reads as absent instead of throwing.
  return fs::exists(UserDataFilePath(), error);
}

Ref<PlayerSaveData> LoadPlayerData() {
  if (!HasLocalSavedData()) return nullptr;
  // The limit for unpacked text, 64 << 20 or 67108864 bytes, bounds the packed file as well.
  const Expected<std::string> file = Files::Read(UserDataFilePath(), CachingZipProvider::MAX_UNZIPPED_BYTES);
  const Ref<PlayerSaveData> savedData = Decode(file);
  // A record of an unsupported version is set aside and still returned; only a failed decode gives
  // null.
  if (!savedData || !savedData->HasSupportedVersion()) KeepRefusedSave(file);
  return savedData;
}

Ref<PlayerSaveData> GetPlayerSavedDataFromJSON(std::string_view jsonData) {
  const auto savedData = MakeRef<PlayerSaveData>();
  // A failed parse may leave the record partly filled, so it is dropped here and null goes out
  // instead.
  return ReadJson(jsonData, *savedData) && PlayerSaveData::IsSavedDataValid(savedData) ? savedData : nullptr;
}

void DeletePlayerData() {
  std::error_code ignored;
  fs::remove(UserDataFilePath(), ignored);
}

void RemoveUnfinishedWrites() {
  // Everything that the game writes by replacement: the saves, the preferences, the notifications, the account, the
  // analytics' scratch file, the recorded battles and whatever the cache holds.
  Files::RemoveUnfinishedWrites(DataPath(), {".sd", ".json", ".dat"});
  Files::RemoveUnfinishedWrites(DataPath() / "Battles", {".json"});
  Files::RemoveUnfinishedWrites(CachePath(), {""});
}

std::optional<std::string> GetCacheFileFromDisk(std::string_view fileName) {
  const std::optional<fs::path> path = CacheFilePath(fileName);
  if (!path) return std::nullopt;
  // A failed read falls back to empty text, so the check below covers it too.
  std::string text = Files::Read(*path).ValueOr("");
  if (text.empty()) return std::nullopt;
  return text;
}

// The helpers below and DataSaver's constructor get their provider here, so a change affects both
// reading and writing.
ICachingZipProvider& MainZipProvider() { return Runtime::State<CachingZipProvider>(); }

std::string Zip(std::string_view text) { return MainZipProvider().Zip(text); }

std::string ZipBase64(std::string_view jsonData) { return MainZipProvider().ZipBase64(jsonData); }

std::string Unzip(std::string_view bytes) { return MainZipProvider().Unzip(bytes); }

void ClearZipCache() { MainZipProvider().ClearZipCache(); }

}  // namespace DataLoader

}  // namespace velmora
