/*
 * Moves the player's save files and the battle records of arena matches between the device and
 * cloud storage. The short upload methods pick a file name and go through UploadOwnFile to the
 * UploadSaveFile coroutine, which runs the checks and leaves the sending to Put. Saves and matches
 * share one way down: DownloadDataFromCloudStorage gets an address for the file, and
 * TryDownloadData fetches and unzips it. FetchMetaData and Put both write onlineMetaData and
 * status, which callers read between requests. Failed requests are caught here and come out as an
 * empty optional, a false callback or a log line.
 */
#include "game/backend/storage/firebase_storage_manager.h"

#include "core/json/archive.h"
#include "core/log/i_error_report_service.h"
#include "core/log/vortisan_logger.h"
#include "core/text/string_functions.h"
#include "game/arena/arena_match.h"
#include "game/backend/callbacks.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/backend/connection/lost_connection.h"
#include "game/backend/i_firebase_manager.h"
#include "game/battle/records/battle_data.h"
#include "game/data/consts/system_consts.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "platform/cloud/cloud_web.h"
#include "platform/cloud/transport/protocol.h"
#include "platform/device/device_info.h"

namespace velmora {
namespace {

using VortisanLogger::LogError;
using VortisanLogger::LogWarning;

// Retries come on top of the first attempt, so 3 allows up to four requests for a match's download
// address.
constexpr int32_t BATTLE_DOWNLOAD_RETRIES = 3;

// User ids and match keys come from the network, and become parts of addresses and file names.
bool IsPlainName(std::string_view name) {
  // The explicit length 3 keeps the zero character in the searched set; without it the view would
  // end before that character. Names such as "a/b" and ".." are refused because they would lead to
  // another folder.
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

// Both parts are needed: attackerId names the cloud folder, and matchKey names the file there as
// well as the one in the disk cache.
bool HasUsableKey(const Ref<ArenaMatch>& match) {
  return match && IsPlainName(match->matchKey) && IsPlainName(match->attackerId);
}

// Tells a file that isn't there from a request that failed. FetchMetaData and DeletePlayerData
// treat the first as a valid answer.
bool IsNotFound(const std::exception& error) {
  const auto* cloudError = dynamic_cast<const CloudError*>(&error);
  return cloudError && cloudError->code == CloudErrorCode::NotFound;
}

// None when there is no metadata, no "actions" entry or no number in it. UploadSaveFile relies on
// none comparing as less than any number.
std::optional<int64_t> ActionsOf(const std::optional<FileMetadata>& metaData) {
  constexpr auto& KEY = FirebaseStorageManager::META_DATA_ACTIONS_KEY;
  return metaData && metaData->contains(KEY) ? ParseLong(metaData->at(KEY)) : std::nullopt;
}

}  // namespace

FileMetadata FirebaseStorageManager::GetMetaData(const Ref<PlayerSaveData>& savedData) {
  // A missing save or one without player data still gets a full set of keys, with the running
  // build's version.
  if (!savedData || !savedData->playerData) return GetMetaData(0, 0, 0, 0, 0, 0);
  const PlayerData& data = *savedData->playerData;
  FileMetadata metaData = GetMetaData(data.diamonds, data.gold, data.diamondsSpent, data.goldSpent, data.actionsCounter,
                                      static_cast<int32_t>(data.characters.size()));
  // Replaces the running build's version, set by the other overload, with the version the save
  // itself carries.
  metaData[META_DATA_VERSION_KEY] = savedData->version;
  return metaData;
}

FileMetadata FirebaseStorageManager::GetMetaData(int64_t diamonds, int64_t gold, int64_t diamondsSpent,
                                                 int64_t goldSpent, int64_t actions, int32_t characterCount) {
  const std::string device = DeviceInfo::Name();
  return {{META_DATA_DIAMONDS_KEY, std::to_string(diamonds)},
          {META_DATA_GOLD_KEY, std::to_string(gold)},
          {META_DATA_DIAMONDS_SPENT_KEY, std::to_string(diamondsSpent)},
          {META_DATA_GOLD_SPENT_KEY, std::to_string(goldSpent)},
          {META_DATA_CHARACTERS_KEY, std::to_string(characterCount)},
          {META_DATA_DEVICE_KEY, device.empty() ? "na" : device},
          {META_DATA_VERSION_KEY, BuildInfo::APP_VERSION},
          {META_DATA_ACTIONS_KEY, std::to_string(actions)}};
}

// Asked anew before a transfer, since the connection can go at any time. It doesn't cover signing
// in, which UploadSaveFile checks separately.
bool FirebaseStorageManager::CanTransfer() const {
  return internet->IsConnectedToInternet() && client->IsDependencyCheckOk();
}

std::string FirebaseStorageManager::TransferConditions() const {
  return Format("Internet connection={0} DependencyCheckOk={1}", internet->IsConnectedToInternet(),
                client->IsDependencyCheckOk());
}

std::optional<StorageReference> FirebaseStorageManager::StorageRefForUserId(const std::string& userId,
                                                                            const std::string& saveFileName) const {
  // The id becomes a folder name, so an empty one or one with a slash gives no reference, and
  // callers take that as a missing user. With the id "abc" and the file "data.sd" the path ends in
  // UserSaveFiles/abc/data.sd.
  if (!client->IsDependencyCheckOk() || !IsPlainName(userId)) return std::nullopt;
  return StorageReference::FromAddress(
      Format("{0}/UserSaveFiles/{1}/{2}", GameConsts::System::Server::CLOUD_STORAGE_URL(), userId, saveFileName));
}

std::optional<StorageReference> FirebaseStorageManager::StorageRefForUserBattle(const ArenaMatch& match) const {
  // Only attackerId is checked on this way. The match key goes in as part of the file name, so
  // callers must have passed HasUsableKey first.
  return StorageRefForUserId(match.attackerId, "OnlineBattles/" + match.matchKey);
}

void FirebaseStorageManager::UploadSaveFile(std::string bytesToUpload, std::optional<FileMetadata> newMetaData,
                                            bool checkExistingMetaData, BoolCallback onComplete) {
  UploadOwnFile(FILE_NAME_REGULAR, std::move(bytesToUpload), newMetaData, checkExistingMetaData, onComplete);
}

void FirebaseStorageManager::UploadSupportSaveFile(std::string bytesToUpload, std::optional<FileMetadata> newMetaData,
                                                   bool checkExistingMetaData, BoolCallback onComplete) {
  UploadOwnFile(FILE_NAME_SUPPORT, std::move(bytesToUpload), newMetaData, checkExistingMetaData, onComplete);
}

void FirebaseStorageManager::UploadBackupSaveFile(std::string bytesToUpload, std::optional<FileMetadata> newMetaData,
                                                  BoolCallback onComplete) {
  UploadOwnFile(FILE_NAME_BACKUP, std::move(bytesToUpload), newMetaData, false, onComplete);
}

void FirebaseStorageManager::UploadMigrationBackupSaveFile(std::string bytesToUpload, BoolCallback onComplete) {
  UploadOwnFile(FILE_NAME_MIGRATION_BACKUP, std::move(bytesToUpload), std::nullopt, false, onComplete);
}

// Reads the user id once, so that the file and the metadata check belong to the same user even if
// the account changes meanwhile. The task is dropped, which leaves onComplete as the only word on
// how the upload ended.
void FirebaseStorageManager::UploadOwnFile(const char* fileName, std::string bytes,
                                           std::optional<FileMetadata> metaData, bool checkExisting,
                                           BoolCallback onComplete) {
  const std::string userId = client->UserId();
  UploadSaveFile(userId, std::move(bytes), metaData, checkExisting, onComplete, StorageRefForUserId(userId, fileName));
}

Task<> FirebaseStorageManager::UploadSaveFile(std::string userId, std::string bytesToUpload,
                                              std::optional<FileMetadata> newMetaData, bool checkExistingMetaData,
                                              BoolCallback onComplete,
                                              std::optional<StorageReference> storageRefToUse) {
  if (!CanTransfer()) {
    LogWarning("Cloudsave: Failed uploading save data, " + TransferConditions());
    co_return CallIfSet(onComplete, false);
  }
  if (!storageRefToUse) storageRefToUse = StorageRefForUserId(userId, FILE_NAME_REGULAR);
  if (!storageRefToUse) {
    LogWarning("Tried to upload file, but no userId received");
    co_return CallIfSet(onComplete, false);
  }
  if (!client->IsAuthenticated()) {
    LogError("Trying to upload file but firebase storage did not init");
    co_return CallIfSet(onComplete, false);
  }
  if (checkExistingMetaData) {
    // The counter compared is that of the user's regular save, whichever file is about to be
    // written.
    const std::optional<FileMetadata> existing = co_await FetchMetaData(userId);
    if (!existing) {
      LogWarning("Cloudsave: Not uploading, the cloud save could not be checked");
      co_return CallIfSet(onComplete, false);
    }
    // With 41 actions in the cloud, an upload with 41 is dropped and one with 42 goes on. A cloud
    // save that is missing or has no counter compares as less, so it never blocks an upload; new
    // metadata without a counter skips the comparison.
    if (ActionsOf(newMetaData) && ActionsOf(existing) >= ActionsOf(newMetaData)) co_return;
  }
  co_await Put(*storageRefToUse, std::move(bytesToUpload), newMetaData, onComplete);
}

Task<> FirebaseStorageManager::Put(StorageReference file, std::string bytes, std::optional<FileMetadata> metaData,
                                   BoolCallback onComplete) {
  bool succeeded = false;
  // Kept local until the upload ends, so that WasLastUploadTooFast goes on describing the previous
  // upload while this one runs.
  bool isTooFast = false;
  try {
    co_await storage->Put(file, std::move(bytes), metaData.value_or(FileMetadata()));
    status = FileStatus::HasFile;
    succeeded = true;
  } catch (const CloudError& error) {
    // Nothing has gone wrong in the game: the server keeps no more of this player's files.
    if (error.code == CloudErrorCode::PermissionDenied && std::string_view(error.what()) == STORAGE_FULL_MESSAGE) {
      LogWarning("Cloudsave3: The cloud storage is full; the save stays on this device only.");
    } else if (error.code == CloudErrorCode::PermissionDenied && std::string_view(error.what()) == TOO_FAST_MESSAGE) {
      // The server takes a player's uploads at its own pace; the save stays on this device, and the caller sends it
      // again once the pace allows, or a newer one in its place.
      LogWarning("Cloudsave3: The server takes no more uploads for a moment; the save goes up again in a moment.");
      // The callback only gets false, as for other failures; this flag is what tells the caller
      // that sending again is worthwhile.
      isTooFast = true;
    } else if (error.IsLostConnection()) {
      // A lost connection is an everyday event for a device, so it is logged as a warning, unlike
      // the unexpected errors below.
      LogWarning(std::string("Cloudsave3: Could not upload to cloud, the connection is lost: ") + error.what());
    } else {
      LogError(std::string("Cloudsave3: Could not upload to cloud...") + error.what());
    }
  } catch (const std::exception& error) {
    LogError(std::string("Cloudsave3: Could not upload to cloud...") + error.what());
  }
  onlineMetaData = metaData;
  // Must be set before the callback runs, because the callback reads it to decide whether to send
  // the save again.
  wasLastUploadTooFast = isTooFast;
  // The exchange lets this through once per manager, after the first upload that reached Put,
  // whether or not it succeeded.
  if (!std::exchange(didSetCloudSaveStatus, true) && errorReports)
    errorReports->AddMetadata("user", "cloudSave", "true");
  CallIfSet(onComplete, succeeded);
}

void FirebaseStorageManager::RefreshSavedFileMetaData() { RefreshSavedFileMetaData(client->UserId(), nullptr); }

Task<> FirebaseStorageManager::RefreshSavedFileMetaData(std::string userId, MetaDataCallback onComplete) {
  // The returned value is left aside on purpose: a failed request and a missing save both reach
  // the callback as empty metadata with NoFile. Code that must tell them apart awaits
  // FetchMetaData itself.
  co_await FetchMetaData(userId);
  CallIfSet(onComplete, onlineMetaData.value_or(FileMetadata()), status);
}

Task<std::optional<FileMetadata>> FirebaseStorageManager::FetchMetaData(std::string userId) {
  const OptionalReference file = StorageRefForUserId(userId, FILE_NAME_REGULAR);
  if (!CanTransfer() || !file) {
    // Without a connection the metadata from an earlier request stays readable, and only a manager
    // that has none gets an empty set. The status still becomes NoFile.
    if (!onlineMetaData) onlineMetaData.emplace();
    status = FileStatus::NoFile;
    co_return std::nullopt;
  }
  // Cleared before the request is awaited, so that whoever reads the state in between sees that a
  // refresh is running instead of old values.
  onlineMetaData.reset();
  status = FileStatus::Unknown;
  try {
    onlineMetaData = co_await storage->GetMetadata(*file);
    status = FileStatus::HasFile;
  } catch (const std::exception& error) {
    // An empty set, not none, since none would tell readers that the refresh is still running.
    onlineMetaData.emplace();
    status = FileStatus::NoFile;
    // A missing file is an answer, so the empty metadata is returned and a first upload can go
    // ahead. After any other error the cloud save is unknown, and returning none makes
    // UploadSaveFile stop rather than overwrite it.
    if (!IsNotFound(error)) co_return std::nullopt;
  }
  co_return onlineMetaData;
}

void FirebaseStorageManager::GetSaveDataFromCloud(DownloadCallback callback) {
  DownloadSave(StorageRefForUserId(client->UserId(), FILE_NAME_REGULAR), callback);
}

void FirebaseStorageManager::GetSaveDataFromCloud(const std::string& userId, DownloadCallback callback) {
  // Tried as a full address first; text that isn't one is then taken as a user id.
  const OptionalReference addressed = StorageReference::FromAddress(userId);
  DownloadSave(addressed ? addressed : StorageRefForUserId(userId, FILE_NAME_REGULAR), callback);
}

Task<> FirebaseStorageManager::DownloadSave(OptionalReference file, DownloadCallback callback) {
  // Zero retries means a single attempt, unlike the download of a match.
  const std::optional<std::string> text = co_await DownloadDataFromCloudStorage(file, 0);
  CallIfSet(callback, text);
}

Task<std::optional<std::string>> FirebaseStorageManager::DownloadDataFromCloudStorage(OptionalReference file,
                                                                                      int32_t remainingRetries) {
  if (!CanTransfer()) {
    LogWarning("Cloudsave: Failed downloading save data, " + TransferConditions());
    co_return std::nullopt;
  }
  if (!file) {
    LogWarning("Cloudsave: Tried to access file, but no userId found on storageManager");
    co_return std::nullopt;
  }
  try {
    // Only a failure to get the address leads to a retry. TryDownloadData handles its own errors
    // and returns none, so a failed fetch or damaged data ends the download at once.
    co_return co_await TryDownloadData(co_await storage->GetDownloadUrl(*file));
  } catch (const std::exception&) {
    if (remainingRetries == 0) {
      LogWarning("DownloadData: Could not get file URL");
      co_return std::nullopt;
    }
  }
  // Stands after the handler because C++ doesn't allow co_await inside a catch block. Each round
  // checks the connection again, so a retry gives up early once it is lost.
  co_return co_await DownloadDataFromCloudStorage(file, remainingRetries - 1);
}

Task<std::optional<std::string>> FirebaseStorageManager::TryDownloadData(std::string address) {
  try {
    co_return DataLoader::Unzip(co_await web->Get(address));
  } catch (const CloudError& error) {
    // Request errors are kept apart from the handler below, which is reached when the bytes
    // arrived but could not be unpacked.
    LogRequestFailure(Format("Could not download data from cloud storage, result: {0}.", ToWireName(error.code)),
                      error);
  } catch (const std::exception&) {
    LogError("Could not unzip online data");
  }
  co_return std::nullopt;
}

Task<> FirebaseStorageManager::DeletePlayerData(BoolCallback onComplete) {
  if (!client->IsDependencyCheckOk()) co_return CallIfSet(onComplete, false);
  // Somebody who never signed in has no cloud save.
  bool isGone = !client->IsAuthenticated();
  // When there is a file to delete, the outcome of the deletion decides, even for a user who isn't
  // signed in.
  if (const OptionalReference file = StorageRefForUserId(client->UserId(), FILE_NAME_REGULAR)) {
    try {
      co_await storage->Delete(*file);
      isGone = true;
    } catch (const std::exception& error) {
      // A file that was already gone counts as deleted, so repeating the call succeeds.
      isGone = IsNotFound(error);
    }
  }
  CallIfSet(onComplete, isGone);
}

// There is no callback: a failure is only logged, and without a usable user id nothing is sent.
Task<> FirebaseStorageManager::OverrideMetaData(std::string userID, FileMetadata toOverride) {
  const OptionalReference file = StorageRefForUserId(userID, FILE_NAME_REGULAR);
  try {
    if (file) co_await storage->UpdateMetadata(*file, toOverride);
  } catch (const std::exception& error) {
    LogWarning(std::string("Cloudsave: Could not change the metadata: ") + error.what());
  }
}

Task<> FirebaseStorageManager::DownloadMatchBattleData(Ref<ArenaMatch> match, BoolCallback onComplete) {
  if (!CanTransfer()) co_return CallIfSet(onComplete, false);
  if (!HasUsableKey(match)) {
    LogError("Tried to download a match without a match key");
    co_return CallIfSet(onComplete, false);
  }
  // Battle data that is already initialised is kept, so asking twice for the same match costs no
  // request.
  if (match->battleData && match->battleData->WasInit()) co_return CallIfSet(onComplete, true);

  std::optional<std::string> text = DataLoader::GetCacheFileFromDisk(match->matchKey);
  if (!text) {
    text = co_await DownloadDataFromCloudStorage(StorageRefForUserBattle(*match), BATTLE_DOWNLOAD_RETRIES);
    // Only text that arrived is cached. Storing an empty result would make later calls read it
    // from disk instead of asking the cloud again.
    if (text && !text->empty()) dataSaver->SaveToDiskCache(match->matchKey, *text);
  }
  // Text that can't be parsed leaves battleData null, which the callback reports as a failure.
  match->battleData = FromJson<Ref<BattleData>>(text.value_or("")).ValueOr(nullptr);
  CallIfSet(onComplete, static_cast<bool>(match->battleData));
}

Task<> FirebaseStorageManager::UploadMatchBattleData(Ref<ArenaMatch> match, BoolCallback onComplete) {
  if (!CanTransfer()) co_return CallIfSet(onComplete, false);
  if (!HasUsableKey(match)) {
    LogError("Tried to upload battle data with an invalid match");
    co_return CallIfSet(onComplete, false);
  }
  if (!match->battleData) co_return CallIfSet(onComplete, false);

  bool succeeded = false;
  try {
    // Goes to the storage directly instead of through Put, so a match leaves the state kept about
    // save uploads alone. value() throws when no reference can be made, and the handler below
    // turns that into a failed upload. Zip matches the Unzip in TryDownloadData.
    co_await storage->Put(StorageRefForUserBattle(*match).value(), DataLoader::Zip(ToJson(*match->battleData)));
    succeeded = true;
  } catch (const std::exception& error) {
    LogRequestFailure(std::string("StorageManager: Could not upload match...") + error.what(), error);
  }
  CallIfSet(onComplete, succeeded);
}

}  // namespace velmora
