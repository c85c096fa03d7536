#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/event.h"
#include "core/text/enum.h"
#include "core/time/date_time.h"
#include "platform/cloud/cloud_storage.h"

namespace velmora {

class DataSaver;
class IFirebaseManager;
class IGameFlow;
class ISessionScreens;
class ITimeProvider;
struct PlayerSaveData;

VELMORA_ENUM(SaveLoadingState, StartInit = 0, StartConnecting = 1, StartLoading = 2, StartComparing = 3, Done = 4);

// Stands between the game and the two copies of its save: it settles at start-up which of them the game goes on with,
// and during play hands each save to the file and, now and then, to the cloud.
class GameDataManager : public IInitializable, public ITickable, public Tracked {
 public:
  using LoadingState = SaveLoadingState;

  void Initialize() override;
  void Tick() override { UploadSaveToCloud(); }

  // Waits for the backend to settle, and replaces the save file if the cloud copy is newer.
  Task<> Load();
  bool DidFinishLoading() const { return didFinishLoading; }
  // True when the cloud copy has replaced the save file.
  Task<bool> UpdateFromFirebaseStorage(bool shouldAskPlayer);
  static bool HasValidLocalData();

  void Save(const Ref<PlayerSaveData>& savedData, bool shouldDoInBackground);
  // Writes the save and sends it to the cloud at once, whatever the interval; ends once the cloud has answered, or
  // at once when nothing could go up. The server holds a player to the heroes of the copy it has.
  Task<> SaveAndUploadNow(Ref<PlayerSaveData> savedData);
  int32_t SecondsSinceLastSave() const;
  void DeleteDataForNewGame();

  bool blockPlayerSaves = false;
  Event<LoadingState, float> onProgress;
  // The cloud copy needs a later version of the game.
  Event<> OnBlocked;

 private:
  // A save's text with the metadata of that same save.
  struct Upload {
    std::string text;
    FileMetadata metaData;
  };

  Task<bool> RestoreFromCloud(bool isForced);
  // The player answered the question with the device's copy: it becomes the cloud's.
  void KeepDeviceCopy(const Ref<PlayerSaveData>& localSave);
  // Tells `onProgress` how far loading has come at that state.
  void ProgressUpdate(LoadingState state);
  bool IsBackgroundUploadDue() const;
  // Long enough since the last upload for the server to take another.
  bool IsUploadSpaced() const;
  void UploadSaveToCloud();
  // The upload asked for, taken for sending; none while there is none, the backend is not ready, one is in flight or
  // the last went up too lately.
  std::optional<Upload> TakeRequestedUpload();
  // Sends an upload taken and ends with it. One that the server refuses for its pace is asked for again, unless a
  // newer save has been asked for or the request dropped meanwhile.
  Task<> Send(Upload upload);

  Inject<DataSaver> dataSaver;
  Inject<IFirebaseManager> firebaseManager;
  Inject<IGameFlow> gameFlow;
  Inject<ISessionScreens> screens;
  Inject<ITimeProvider> timeProvider;

  bool didFinishLoading = false;
  // The player has been asked which copy to keep, in this run.
  bool wasPlayerAsked = false;
  bool isAskingPlayer = false;
  // A cloud copy is being asked for or written over the save.
  bool isRestoring = false;
  std::optional<Upload> requestedUpload;
  // Moves on each time `requestedUpload` is asked for or dropped, so that an upload that comes back finds out
  // whether a newer one has taken its place.
  uint64_t requestCount = 0;
  bool isUploading = false;
  // The player kept this device's copy over the cloud's, and no upload has replaced that yet.
  bool shouldReplaceCloudCopy = false;
  DateTime timeSinceLastCloudSave;
  DateTime timeSinceLastLocalSave;
};

}  // namespace velmora
