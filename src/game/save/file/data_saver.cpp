/*
 * A save passes through three stages: Serialize turns the record into numbered JSON, Pack zips
 * that into Base64 and offers it to the cache, and Write replaces the file. Numbers are handed out
 * on the main thread, while packing and writing may happen on either thread. Two marks keep the
 * order: cached.sequence under cacheMutex and fileSequence under fileMutex. A text whose number is
 * not above the mark is passed over, so a slow background save cannot undo a newer one.
 */
#include "game/save/file/data_saver.h"

#include "core/build_info.h"
#include "core/json/archive.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/log/vortisan_statistics_collector.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "core/time/timestamps.h"
#include "game/save/file/caching_zip_provider.h"
#include "game/save/file/save_files.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "platform/files.h"

namespace velmora {

DataSaver::DataSaver() : savePath(DataLoader::UserDataFilePath()), zipProvider(DataLoader::MainZipProvider()) {}

DataSaver::~DataSaver() { FinalizeSaveThread(); }

bool DataSaver::SavePlayerData(const Ref<PlayerSaveData>& savedData, bool shouldDoInBackground, bool shouldUpdateData) {
  if (!enabledSaving) return false;
  if (!savedData) {
    VortisanLogger::LogError("Trying to save null data, aborting");
    return false;
  }
  // Set for foreground saves too: a background request still waiting for its frame then serializes
  // this record, not the one it was made with.
  saveData = savedData;
  if (shouldUpdateData) {
    savedData->version = BuildInfo::APP_VERSION;
    savedData->playerData->lastSaveTime = ToTimestamp(DateTime::Now());
  }
  if (shouldDoInBackground) {
    RequestBackgroundSave();
    return false;
  }
  // Pack has already updated the cached text by the time Write runs, so after a failed write the
  // upload text is ahead of the file.
  const SaveText packed = Pack(Serialize(*savedData));
  return Write(packed.sequence, packed.text);
}

void DataSaver::ClearData() {
  saveData = nullptr;
  DropRequests();
  const std::scoped_lock lock(cacheMutex, fileMutex);
  // A fresh number on both marks outdates the texts made so far. With lastSequence at 7 both
  // become 8, a worker still packing number 7 fails the comparisons in Pack and Write, and the
  // next record gets 9.
  fileSequence = ++lastSequence;
  cached = {.sequence = lastSequence};
}

Ref<PlayerSaveData> DataSaver::OverwriteSavedData(std::string_view cloudData) {
  if (cloudData.empty()) return nullptr;
  // Text that is not Base64 is read as plain JSON below.
  const std::optional<std::string> zipped = FromBase64(cloudData);
  if (!zipped)
    ErrorReportWrapper::Breadcrumb("Recovery (OverwriteSavedData): recovered save file which wasn't base64.");

  const auto restored = MakeRef<PlayerSaveData>();
  ReadJson(zipped ? zipProvider.Unzip(*zipped) : std::string(cloudData), *restored).OrThrow();
  if (!PlayerSaveData::IsSavedDataValid(restored)) return nullptr;
  if (!PlayerSaveData::IsSavedDataVersionValid(*restored, "overwrite")) return nullptr;

  // Both are kept because SavePlayerData replaces the record and the cached text before it knows
  // whether the file can be written.
  const Ref<PlayerSaveData> current = saveData;
  const std::string currentText = CachedZippedBase64SaveString();
  if (SavePlayerData(restored, false)) return restored;

  // The game goes on with the current record, so neither the worker nor an upload may take the other.
  saveData = current;
  const std::scoped_lock lock(cacheMutex);
  // Only the text goes back. The sequence stays, and the next save gets a higher number and
  // replaces it as usual.
  cached.text = currentText;
  return nullptr;
}

std::string DataSaver::GetSavedString(const PlayerSaveData& savedData) { return Pack(Serialize(savedData)).text; }

std::string DataSaver::CachedZippedBase64SaveString() const {
  const std::scoped_lock lock(cacheMutex);
  return cached.text;
}

// Contents from outside get a number of their own, which outranks the texts serialized so far. The
// cached text stays as it is.
bool DataSaver::SaveLocally(std::string_view contents) { return Write(++lastSequence, contents); }

// Takes no lock and compares no number. Write calls it for the save file with fileMutex held; a
// direct call with that path would bypass the ordering.
bool DataSaver::SaveLocally(const std::filesystem::path& path, std::string_view contents) const {
  if (!enabledSaving) return false;
  const Expected<> written = Files::WriteAtomically(path, contents);
  if (!written) VortisanLogger::LogWarning(Format("Could not save: {0}", written.Error()));
  return written.HasValue();
}

void DataSaver::CopySaveFile(const std::filesystem::path& source, const std::filesystem::path& destination) {
  Files::WriteAtomically(destination, *Files::Read(source)).OrThrow();
}

void DataSaver::SaveToDiskCache(std::string_view fileName, std::string_view contents) const {
  const auto path = DataLoader::CacheFilePath(fileName);
  if (path && !contents.empty()) SaveLocally(*path, contents);
}

void DataSaver::DeleteFromDiskCache(std::string_view fileName) {
  std::error_code ignored;
  if (const auto path = DataLoader::CacheFilePath(fileName)) std::filesystem::remove(*path, ignored);
}

DataSaver::SaveText DataSaver::Serialize(const PlayerSaveData& savedData) {
  // The first number is 1, which leaves 0 to mean that no text was made; SaveInBackground relies
  // on that.
  SaveText json{++lastSequence, ToJson(savedData)};
  VortisanStatisticsCollector::Current().saveStringJsonLengthBytes = static_cast<int32_t>(json.text.size());
  return json;
}

DataSaver::SaveText DataSaver::Pack(const SaveText& json) {
  const SaveText packed{json.sequence, zipProvider.ZipBase64(json.text)};
  const std::scoped_lock lock(cacheMutex);
  // If number 5 finishes zipping after number 6, the cache stays at 6. The caller still gets 5
  // back, and Write compares again for the file.
  if (packed.sequence > cached.sequence) cached = packed;
  return packed;
}

bool DataSaver::Write(uint64_t sequence, std::string_view contents) {
  // Held from the comparison to the new mark, so two threads cannot both pass the check and then
  // write in the wrong order.
  const std::scoped_lock lock(fileMutex);
  if (sequence <= fileSequence || !enabledSaving) return false;
  if (!SaveLocally(savePath, contents)) {
    // fileSequence stays put after a failure, so it still names the last text that reached the
    // file.
    saveFailure = Files::LastWriteFailure();
    return false;
  }
  saveFailure = Files::WriteFailure::None;
  fileSequence = sequence;
  return true;
}

}  // namespace velmora
