#include "game/session/saving/game_data_manager.h"

#include "core/async/waits.h"
#include "core/log/custom_game_log_manager.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/ownership/scope_guard.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "game/backend/i_firebase_manager.h"
#include "game/backend/sign_in/sign_in_preferences.h"
#include "game/backend/storage/firebase_storage_manager.h"
#include "game/data/consts/system_consts.h"
#include "game/save/file/caching_zip_provider.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_session_screens.h"
#include "game/session/saving/cloud_save_comparison.h"
#include "platform/files.h"

namespace velmora {
namespace {

using CustomGameLogManager::AddToStartupLog;

constexpr double METADATA_TIMEOUT_SECONDS = 10;
constexpr double DOWNLOAD_TIMEOUT_SECONDS = 30;
constexpr double ASSUMED_SAVE_AGE_SECONDS = 15;

bool HasSettled(FirebaseStates state) {
  return state == FirebaseStates::Ready || state == FirebaseStates::CheckDependenciesDelayed ||
         state == FirebaseStates::Error;
}

// Empty when the download fails or takes too long.
Task<std::string> Download(IFirebaseStorageManager* storage) {
  const auto text = MakeRef<std::optional<std::string>>();
  storage->GetSaveDataFromCloud(
      [text](const std::optional<std::string>& downloaded) { *text = downloaded.value_or(""); });
  co_await WaitUntilWithTimeout([text] { return text->has_value(); }, DOWNLOAD_TIMEOUT_SECONDS);
  co_return text->value_or("");
}

}  // namespace

void GameDataManager::Initialize() {
  timeSinceLastLocalSave = timeProvider->Now().AddSeconds(-ASSUMED_SAVE_AGE_SECONDS);
  AddToStartupLog("GameData-Awake");
}

Task<> GameDataManager::Load() {
  didFinishLoading = false;
  const auto span = ErrorReportWrapper::StartSpan("GameDataManager.FinishLoading");
  AddToStartupLog("GameData-WaitFirebase");
  co_await WaitUntil([this] { return HasSettled(firebaseManager->Status()); });

  AddToStartupLog("GameData-Compare1");
  if (GameConsts::System::SYSTEM_AUTO_LOAD_FROM_FIREBASE_STORAGE &&
      firebaseManager->Status() == FirebaseStates::Ready) {
    AddToStartupLog("GameData-Compare2");
    ProgressUpdate(LoadingState::StartComparing);
    co_await UpdateFromFirebaseStorage(false);
  }
  // The game is built from the copy that the player chooses, and a restored copy can only be written before it is.
  co_await WaitWhile([this] { return isAskingPlayer; });
  ProgressUpdate(LoadingState::Done);
  if (firebaseManager->Status() == FirebaseStates::Error) {
    // A server that cannot be reached is the player's network, not a fault: the game goes on offline and signs in
    // once the server is back.
    if (firebaseManager->DidSignInLoseConnection()) {
      VortisanLogger::LogWarning("Loading finished offline: the connection to the server is lost");
    } else {
      VortisanLogger::LogError("finishLoadingWithFirebaseError");
    }
    AddToStartupLog("GameData-finishLoadingWithFirebaseError");
  }
  didFinishLoading = true;
}

void GameDataManager::ProgressUpdate(LoadingState state) {
  switch (state) {
    case LoadingState::StartInit:
    case LoadingState::StartConnecting:
      return onProgress(state, 0);
    case LoadingState::StartLoading:
      return onProgress(state, 0.3f);
    case LoadingState::StartComparing:
      return onProgress(state, 0.8f);
    case LoadingState::Done:
      break;
  }
  onProgress(state, 1);
}

// The player's answer stands: a comparison that does not ask gives way to one that does, so that a copy that the
// player chose to keep is never replaced behind the question. One cloud copy is restored at a time.
Task<bool> GameDataManager::UpdateFromFirebaseStorage(bool shouldAskPlayer) {
  if (!shouldAskPlayer && wasPlayerAsked) co_return false;
  ScopeGuard asking;
  if (shouldAskPlayer) {
    wasPlayerAsked = isAskingPlayer = true;
    asking = ScopeGuard([this] { isAskingPlayer = false; });
  }
  co_await WaitWhile([this] { return isRestoring; });
  const auto span = ErrorReportWrapper::StartSpan("GameDataManager.UpdateFromFirebaseStorage");
  IFirebaseStorageManager& storage = firebaseManager->StorageManager();
  AddToStartupLog("GameData-CompareRefreshMeta");
  storage.RefreshSavedFileMetaData();
  AddToStartupLog("GameData-CompareWaitForStorage");
  co_await WaitUntilWithTimeout([&storage] { return storage.Status() != CloudFileStatus::Unknown; },
                                METADATA_TIMEOUT_SECONDS);
  AddToStartupLog("GameData-CompareStorageDone");

  const std::optional<FileMetadata> metaData = storage.OnlineMetaData();
  const Ref<PlayerSaveData> localSave = DataLoader::LoadPlayerData();
  const MetadataEquality cloudCopy = ValidateRemoteMetaDataState(metaData, storage.Status(), localSave);
  if (cloudCopy == MetadataEquality::Block) OnBlocked();
  if (cloudCopy != MetadataEquality::Newer) co_return false;
  if (!shouldAskPlayer && wasPlayerAsked) {
    AddToStartupLog("GameData-CompareLeftToThePlayer");
    co_return false;
  }

  isRestoring = true;
  const ScopeGuard restored([this] { isRestoring = false; });
  AddToStartupLog("GameData-CompareWaitForOnlineLoading");
  const bool isWanted =
      !shouldAskPlayer ||
      co_await screens->Ask("Found newer saved data in cloud, which saved data should we load?", "Cloud", "Local");
  if (!isWanted) KeepDeviceCopy(localSave);
  const bool wasSuccessful = isWanted && co_await RestoreFromCloud(IsForcedBySupport(*metaData));
  AddToStartupLog("GameData-CompareOnlineLoadingDone");
  co_return wasSuccessful;
}

Task<bool> GameDataManager::RestoreFromCloud(bool isForced) {
  IFirebaseStorageManager& storage = firebaseManager->StorageManager();
  const std::string text = co_await Download(&storage);
  try {
    if (!dataSaver->OverwriteSavedData(text)) co_return false;
  } catch (const std::exception& damage) {
    VortisanLogger::LogWarning(Format("The cloud save is damaged: {0}", damage.what()));
    co_return false;
  }
  requestedUpload.reset();
  ++requestCount;
  shouldReplaceCloudCopy = false;
  if (isForced)
    storage.OverrideMetaData(firebaseManager->UserId(), {{FirebaseStorageManager::META_DATA_FORCE_LOAD_KEY, "false"}});
  co_return true;
}

// The cloud's copy would otherwise stay ahead in actions, so that no upload of this device's would pass it until the
// player had made up the difference, and the next start's comparison, which asks nobody, would bring it back over the
// game that the player chose and went on with. A device with no game of its own to keep leaves the cloud's copy alone.
void GameDataManager::KeepDeviceCopy(const Ref<PlayerSaveData>& localSave) {
  if (!PlayerSaveData::IsSavedDataValid(localSave)) return;
  const Expected<std::string> text =
      Files::Read(DataLoader::UserDataFilePath(), CachingZipProvider::MAX_UNZIPPED_BYTES);
  if (!text) return;
  AddToStartupLog("GameData-CompareKeptLocal");
  shouldReplaceCloudCopy = true;
  requestedUpload = {*text, FirebaseStorageManager::GetMetaData(localSave)};
  ++requestCount;
}

// A save too old to be continued starts a new game, so the title must not offer to continue it.
bool GameDataManager::HasValidLocalData() {
  const Ref<PlayerSaveData> save = DataLoader::LoadPlayerData();
  return PlayerSaveData::IsSavedDataValid(save) && save->HasSupportedVersion();
}

void GameDataManager::Save(const Ref<PlayerSaveData>& savedData, bool shouldDoInBackground) {
  if (blockPlayerSaves) return AddToStartupLog("GameData-Skip save");
  if (!didFinishLoading) return AddToStartupLog("GameData-Save before");

  const bool wasWritten = dataSaver->SavePlayerData(savedData, shouldDoInBackground);
  timeSinceLastLocalSave = timeProvider->Now();
  const bool shouldUpload = shouldDoInBackground ? IsBackgroundUploadDue() : wasWritten;
  if (!shouldUpload || savedData->playerData->characters.empty()) return;

  // The worker has not made a background save's text yet.
  // The interval counts from the upload, which waits for the sign-in: a save that falls due before it is ready
  // replaces the one waiting, and the newest goes up as soon as it is.
  requestedUpload = {wasWritten ? dataSaver->CachedZippedBase64SaveString() : dataSaver->GetSavedString(*savedData),
                     FirebaseStorageManager::GetMetaData(savedData)};
  ++requestCount;
}

bool GameDataManager::IsBackgroundUploadDue() const {
  if (!dataSaver->EnabledSaving() || gameFlow->GameRestartRequested() || gameFlow->IsQuitting()) return false;
  return (timeProvider->Now() - timeSinceLastCloudSave).TotalSeconds() >=
         GameConsts::System::SYSTEM_CLOUD_SAVE_INTERVAL;
}

bool GameDataManager::IsUploadSpaced() const {
  return (timeProvider->Now() - timeSinceLastCloudSave).TotalSeconds() >= GameConsts::System::SYSTEM_CLOUD_SAVE_SPACING;
}

std::optional<GameDataManager::Upload> GameDataManager::TakeRequestedUpload() {
  // Saves that come faster than the server takes them wait, the newest in place of the one waiting, where the
  // server refused them and the game logged each refusal.
  if (!requestedUpload || isUploading || firebaseManager->Status() != FirebaseStates::Ready || !IsUploadSpaced()) {
    return std::nullopt;
  }
  timeSinceLastCloudSave = timeProvider->Now();
  return std::exchange(requestedUpload, std::nullopt);
}

// Until one upload has replaced the cloud's copy that the player turned down, each one goes up whatever that copy's
// count of actions. A save that the server refused for coming faster than its pace waits for the spacing from its
// own upload and goes up again, where it stayed on the device until the next save asked for one, up to an interval
// later; one that a newer save has replaced meanwhile, or that a restore or a new game has dropped, does not.
Task<> GameDataManager::Send(Upload upload) {
  isUploading = true;
  const ScopeGuard ended([this] { isUploading = false; });
  const uint64_t requested = requestCount;
  IFirebaseStorageManager& storage = firebaseManager->StorageManager();
  const auto isTooFast = MakeRef<bool>(false);
  // The callback may outlive this coroutine, whose frame goes with the component.
  co_await storage.UploadSaveFile(
      firebaseManager->UserId(), DataLoader::Zip(upload.text), upload.metaData, !shouldReplaceCloudCopy,
      [self = Weak<GameDataManager>(this), &storage, isTooFast, replaces = shouldReplaceCloudCopy](bool uploaded) {
        *isTooFast = !uploaded && storage.WasLastUploadTooFast();
        if (self && replaces && uploaded) self->shouldReplaceCloudCopy = false;
      },
      std::nullopt);
  if (*isTooFast && requestCount == requested) requestedUpload = std::move(upload);
}

void GameDataManager::UploadSaveToCloud() {
  if (auto upload = TakeRequestedUpload()) Send(std::move(*upload));
}

// As the frame's upload does; this one is waited for, and ends too when the cloud already holds as much. A save
// refused for the server's pace is waited for until it has gone up again, or a newer one in its place.
Task<> GameDataManager::SaveAndUploadNow(Ref<PlayerSaveData> savedData) {
  if (!IsUploadSpaced() || isUploading) co_await WaitUntil([this] { return IsUploadSpaced() && !isUploading; });
  Save(savedData, false);
  const uint64_t requested = requestCount;
  auto upload = TakeRequestedUpload();
  if (!upload) co_return;
  co_await Send(std::move(*upload));
  co_await WaitWhile([this, requested] {
    return requestCount == requested && (requestedUpload || isUploading) &&
           firebaseManager->Status() == FirebaseStates::Ready;
  });
}

int32_t GameDataManager::SecondsSinceLastSave() const {
  return std::max(0, RoundToInt(static_cast<float>((timeProvider->Now() - timeSinceLastLocalSave).TotalSeconds())));
}

void GameDataManager::DeleteDataForNewGame() {
  // The saver goes first, or a save under way could bring the file back.
  dataSaver->ClearData();
  requestedUpload.reset();
  shouldReplaceCloudCopy = false;
  ++requestCount;
  DataLoader::DeletePlayerData();
  firebaseManager->SignOutOfFirebase();
  SignInPreferences::SetSignInStatus(SignInMethods::Unknown);
}

}  // namespace velmora
