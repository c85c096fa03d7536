#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/async/task.h"
#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "platform/cloud/cloud_storage.h"

namespace velmora {

struct ArenaMatch;

// `Unknown` while a request runs and before the first. `NoFile` also stands for a request that failed.
VELMORA_ENUM(CloudFileStatus, Unknown = 0, NoFile = 1, HasFile = 2);

// The player's files in the cloud: the save, its backups and the replays of matches. Nothing throws, any callback may
// be empty, and the bytes of a save file are the GZip of the local save's text.
class IFirebaseStorageManager {
 public:
  using FileStatus = CloudFileStatus;
  using BoolCallback = std::function<void(bool success)>;
  // The save's text; none on failure.
  using DownloadCallback = std::function<void(const std::optional<std::string>&)>;
  using MetaDataCallback = std::function<void(const FileMetadata&, FileStatus)>;

  virtual ~IFirebaseStorageManager() = default;

  virtual FileStatus Status() const = 0;
  // The last known metadata of the cloud save; none while a refresh runs.
  virtual const std::optional<FileMetadata>& OnlineMetaData() const = 0;

  // With `checkExistingMetaData`, an upload that has no more "actions" than the cloud save is dropped without a
  // callback, and one whose check could not be made fails.
  virtual void UploadSaveFile(std::string bytesToUpload, std::optional<FileMetadata> newMetaData,
                              bool checkExistingMetaData, BoolCallback onComplete) = 0;
  // To that user's save, unless another file is given.
  virtual Task<> UploadSaveFile(std::string userId, std::string bytesToUpload, std::optional<FileMetadata> newMetaData,
                                bool checkExistingMetaData, BoolCallback onComplete,
                                std::optional<StorageReference> storageRefToUse) = 0;
  virtual void UploadSupportSaveFile(std::string bytesToUpload, std::optional<FileMetadata> newMetaData,
                                     bool checkExistingMetaData, BoolCallback onComplete) = 0;
  virtual void UploadBackupSaveFile(std::string bytesToUpload, std::optional<FileMetadata> newMetaData,
                                    BoolCallback onComplete) = 0;
  virtual void UploadMigrationBackupSaveFile(std::string bytesToUpload, BoolCallback onComplete) = 0;
  // Whether the server refused the last upload that ended for coming faster than its pace, which takes the same file
  // a moment later. An upload's callback reads it as the upload ends.
  virtual bool WasLastUploadTooFast() const = 0;

  virtual void GetSaveDataFromCloud(DownloadCallback callback) = 0;
  // In place of a user id this takes a file's full address too.
  virtual void GetSaveDataFromCloud(const std::string& userId, DownloadCallback callback) = 0;
  virtual void RefreshSavedFileMetaData() = 0;
  virtual Task<> RefreshSavedFileMetaData(std::string userId, MetaDataCallback onComplete) = 0;
  // Succeeds when no cloud save is left.
  virtual Task<> DeletePlayerData(BoolCallback onComplete) = 0;
  virtual Task<> OverrideMetaData(std::string userID, FileMetadata toOverride) = 0;

  virtual Task<> DownloadMatchBattleData(Ref<ArenaMatch> match, BoolCallback onComplete) = 0;
  virtual Task<> UploadMatchBattleData(Ref<ArenaMatch> match, BoolCallback onComplete) = 0;
};

}  // namespace velmora
