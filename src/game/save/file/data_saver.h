#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/ref.h"
#include "platform/files.h"

namespace velmora {

class ICachingZipProvider;
class ISafeJsonSerializer;
struct PlayerSaveData;

// Writes the save file, at once or on a worker thread. Call it on the main thread.
//
// The record is only ever touched on the main thread, which turns it into JSON; the worker packs and writes that text.
// Texts are numbered as they are made, and one never replaces a later one, whichever thread gets there first.
class DataSaver : public IDisposable {
 public:
  DataSaver();
  ~DataSaver() override;

  // While it is off, nothing is stamped, counted or written.
  bool EnabledSaving() const { return enabledSaving; }
  void SetEnabledSaving(bool enabled) { enabledSaving = enabled; }

  // `shouldUpdateData` first stamps the record with the game's version and the device's time. A background save writes
  // the record as it stands in the next frame, so a burst of them is one write. True when the file has been replaced
  // by the time this returns, which a background save never has.
  bool SavePlayerData(const Ref<PlayerSaveData>& savedData, bool shouldDoInBackground, bool shouldUpdateData = true);
  // Stops the worker and waits for it. Requests that it has not served are dropped: follow with a foreground save.
  void FinalizeSaveThread();
  // Forgets the record, the cached text and every save that is pending or under way.
  void ClearData();

  // Makes a downloaded cloud copy the local save. Empty when the copy is invalid or too old, or the file could not be
  // replaced; throws when it is damaged.
  Ref<PlayerSaveData> OverwriteSavedData(std::string_view cloudData);

  // The record in the file's format. It also becomes the cached text.
  std::string GetSavedString(const PlayerSaveData& savedData);
  // The latest text in the file's format, for the cloud upload; empty before the first.
  std::string CachedZippedBase64SaveString() const;

  // Why the latest write of the save file failed, on either thread; None once one has succeeded again.
  Files::WriteFailure SaveFailure() const { return saveFailure; }

  // These two tell whether the file was written. A failure is logged and leaves the old file.
  bool SaveLocally(std::string_view contents);
  bool SaveLocally(const std::filesystem::path& path, std::string_view contents) const;
  // Throws when it fails.
  static void CopySaveFile(const std::filesystem::path& source, const std::filesystem::path& destination);

  void SaveToDiskCache(std::string_view fileName, std::string_view contents) const;
  static void DeleteFromDiskCache(std::string_view fileName);

  void Dispose() override { FinalizeSaveThread(); }

 private:
  struct SaveText {
    uint64_t sequence = 0;
    std::string text;
  };

  SaveText Serialize(const PlayerSaveData& savedData);
  SaveText Pack(const SaveText& json);
  bool Write(uint64_t sequence, std::string_view contents);

  void RequestBackgroundSave();
  void RunWorker();
  // Blocks until there are some; 0 once the worker is to stop.
  int64_t TakeRequests();
  void DropRequests();
  void SaveInBackground();

  const std::filesystem::path savePath;
  ICachingZipProvider& zipProvider;
  Inject<ISafeJsonSerializer> safeJsonSerializer;
  std::atomic<bool> enabledSaving = true;

  // The main thread's alone.
  Ref<PlayerSaveData> saveData;
  uint64_t lastSequence = 0;
  std::thread saveThread;

  // Set before the worker starts, since only the main thread may ask the container.
  ISafeJsonSerializer* workerSerializer = nullptr;

  std::mutex requestMutex;
  std::condition_variable requestsChanged;
  int64_t saveRequests = 0;
  bool keepThreadRunning = true;

  mutable std::mutex cacheMutex;
  SaveText cached;

  std::mutex fileMutex;
  uint64_t fileSequence = 0;
  std::atomic<Files::WriteFailure> saveFailure = Files::WriteFailure::None;
};

}  // namespace velmora
