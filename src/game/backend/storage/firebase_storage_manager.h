/*
 * Declares the cloud storage manager that stands behind IFirebaseStorageManager, with the file
 * names and metadata keys it uses. Public calls either start a coroutine and report through a
 * callback or return a task that can be awaited. The private helpers split a transfer into
 * checking the conditions, building a file reference and making the request. What is remembered
 * between calls is a small state about the save: its metadata, its status and how the last upload
 * ended.
 */
#pragma once

#include "core/di/inject.h"
#include "game/backend/storage/i_firebase_storage_manager.h"

namespace velmora {

class CloudWeb;
class DataSaver;
class IErrorReportService;
class IFirebaseManager;
class IInternetConnectionManager;
struct PlayerSaveData;

class FirebaseStorageManager final : public IFirebaseStorageManager, public Tracked {
 public:
  // Each name is a separate file in the user's folder, so a backup never overwrites the regular
  // save. Files already in the cloud are found by these names, so changing one cuts the game off
  // from them.
  static constexpr char FILE_NAME_REGULAR[] = "data.sd";
  static constexpr char FILE_NAME_SUPPORT[] = "supportdata.sd";
  static constexpr char FILE_NAME_BACKUP[] = "backup.sd";
  static constexpr char FILE_NAME_MIGRATION_BACKUP[] = "migration_backup.sd";

  // These keys are stored with the files, and a renamed key would no longer find its value in
  // metadata uploaded earlier. The values are text, numbers included.
  static constexpr char META_DATA_DIAMONDS_KEY[] = "diamonds";
  static constexpr char META_DATA_GOLD_KEY[] = "gold";
  static constexpr char META_DATA_DIAMONDS_SPENT_KEY[] = "diamonds_spent";
  static constexpr char META_DATA_GOLD_SPENT_KEY[] = "gold_spent";
  static constexpr char META_DATA_CHARACTERS_KEY[] = "characters";
  static constexpr char META_DATA_DEVICE_KEY[] = "device";
  static constexpr char META_DATA_VERSION_KEY[] = "version";
  // The counter that decides whether an upload is newer than the cloud save.
  static constexpr char META_DATA_ACTIONS_KEY[] = "actions";
  // Support sets this to "true" to make the next start take the cloud save.
  static constexpr char META_DATA_FORCE_LOAD_KEY[] = "shouldForceLoadSupport";

  // What travels with a save. Without one, all numbers are 0.
  static FileMetadata GetMetaData(const Ref<PlayerSaveData>& savedData);
  static FileMetadata GetMetaData(int64_t diamonds, int64_t gold, int64_t diamondsSpent, int64_t goldSpent,
                                  int64_t actions, int32_t characterCount);

  FileStatus Status() const override { return status; }
  // Returns a reference to the manager's own field, which later requests change; copy it to keep a
  // value across an await.
  const std::optional<FileMetadata>& OnlineMetaData() const override { return onlineMetaData; }
  void UploadSaveFile(std::string bytesToUpload, std::optional<FileMetadata> newMetaData, bool checkExistingMetaData,
                      BoolCallback onComplete) override;
  Task<> UploadSaveFile(std::string userId, std::string bytesToUpload, std::optional<FileMetadata> newMetaData,
                        bool checkExistingMetaData, BoolCallback onComplete,
                        std::optional<StorageReference> storageRefToUse) override;
  void UploadSupportSaveFile(std::string bytesToUpload, std::optional<FileMetadata> newMetaData,
                             bool checkExistingMetaData, BoolCallback onComplete) override;
  void UploadBackupSaveFile(std::string bytesToUpload, std::optional<FileMetadata> newMetaData,
                            BoolCallback onComplete) override;
  void UploadMigrationBackupSaveFile(std::string bytesToUpload, BoolCallback onComplete) override;
  bool WasLastUploadTooFast() const override { return wasLastUploadTooFast; }
  void GetSaveDataFromCloud(DownloadCallback callback) override;
  void GetSaveDataFromCloud(const std::string& userId, DownloadCallback callback) override;
  void RefreshSavedFileMetaData() override;
  Task<> RefreshSavedFileMetaData(std::string userId, MetaDataCallback onComplete) override;
  Task<> DeletePlayerData(BoolCallback onComplete) override;
  Task<> OverrideMetaData(std::string userID, FileMetadata toOverride) override;
  Task<> DownloadMatchBattleData(Ref<ArenaMatch> match, BoolCallback onComplete) override;
  Task<> UploadMatchBattleData(Ref<ArenaMatch> match, BoolCallback onComplete) override;

 private:
  using OptionalReference = std::optional<StorageReference>;

  bool CanTransfer() const;
  std::string TransferConditions() const;
  // None when the dependency check hasn't passed or the user id can't serve as a folder name, so
  // callers must test the result.
  OptionalReference StorageRefForUserId(const std::string& userId, const std::string& saveFileName) const;
  OptionalReference StorageRefForUserBattle(const ArenaMatch& match) const;
  void UploadOwnFile(const char* fileName, std::string bytes, std::optional<FileMetadata> metaData, bool checkExisting,
                     BoolCallback onComplete);
  // The coroutines take their arguments by value: a reference could dangle once the coroutine is
  // suspended and the caller has moved on.
  Task<> Put(StorageReference file, std::string bytes, std::optional<FileMetadata> metaData, BoolCallback onComplete);
  // The cloud save's metadata, which is empty when there is no such save; none when that could not be found out.
  Task<std::optional<FileMetadata>> FetchMetaData(std::string userId);
  // A count of 0 still makes one attempt.
  Task<std::optional<std::string>> DownloadDataFromCloudStorage(OptionalReference file, int32_t remainingRetries);
  Task<std::optional<std::string>> TryDownloadData(std::string address);
  Task<> DownloadSave(OptionalReference file, DownloadCallback callback);

  Inject<IFirebaseManager> client;
  Inject<IInternetConnectionManager> internet;
  Inject<CloudStorage> storage;
  Inject<CloudWeb> web;
  Inject<DataSaver> dataSaver;
  Inject<IErrorReportService> errorReports;
  // Has three states: none while a refresh runs or before the first one, an empty set when no save
  // was found, and a filled set otherwise.
  std::optional<FileMetadata> onlineMetaData;
  FileStatus status = FileStatus::Unknown;
  // Keeps the error report's "cloudSave" entry from being added again after each upload.
  bool didSetCloudSaveStatus = false;
  // Changes only when an upload has run through Put.
  bool wasLastUploadTooFast = false;
};

}  // namespace velmora
