#pragma once

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/ownership/tracked.h"
#include "core/time/date_time.h"
#include "platform/files.h"

namespace velmora {

class DataSaver;
class ISaveGameService;
class ISessionScreens;
class ITimeProvider;
class SaveOnQuit;

// Keeps trying a save that the disk refused, so that what the player does meanwhile is kept once there is room again,
// and tells the player while it does.
class UnsavedProgressWatch : public ITickable, public Tracked {
 public:
  static constexpr double RETRY_SECONDS = 5;
  static constexpr char DISK_FULL[] =
      "My lord, the device has no room left, so your progress cannot be saved. Free some space: I will keep trying, "
      "and nothing is lost while the game stays open.";
  static constexpr char NOT_WRITABLE[] =
      "My lord, your progress cannot be saved, for the game may not write in its folder {0}. I will keep trying.";
  static constexpr char SAVED_AGAIN[] = "My lord, your progress is safely saved again.";

  void Tick() override;
  // The latest save was refused, and no later one has been written.
  bool IsProgressUnsaved() const;
  // Saves at once, as the game is about to go; true when nothing is left unsaved. Whoever asks warns the player, so
  // the watch says nothing more of it.
  bool SaveBeforeQuitting();

 private:
  // Why the latest save was refused, or None. The worker may write a save at any moment, so a decision reads it once.
  Files::WriteFailure Unsaved() const;

  Inject<DataSaver> dataSaver;
  Inject<ISaveGameService> saves;
  Inject<SaveOnQuit> saveOnQuit;
  Inject<ISessionScreens> screens;
  Inject<ITimeProvider> time;

  Files::WriteFailure told = Files::WriteFailure::None;
  DateTime nextTry = DateTime::MinValue();
};

}  // namespace velmora
