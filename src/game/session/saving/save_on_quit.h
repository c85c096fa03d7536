#pragma once

#include "core/di/inject.h"
#include "core/ownership/tracked.h"

namespace velmora {

class DataSaver;
class GameFlow;
class IBattleOrchestrator;
class IInternetConnectionManager;
class IMixPanelScratchFile;

// Sees to it that progress is on disk whenever the game leaves the player's sight.
class SaveOnQuit : public Tracked {
 public:
  void OnApplicationFocus(bool focusStatus);
  void OnApplicationPause(bool pauseStatus);
  // A battle under way ends as a retreat.
  void OnApplicationQuit();

  // From a pause or the quit until the game resumes.
  bool IsQuitting() const { return isQuitting; }

  // Cleared by a start-up that refuses to go on, so that the save stays as it was found.
  bool allowSaveOnQuit = true;

 private:
  void AppFinishTasks();

  Inject<IBattleOrchestrator> battleOrchestrator;
  Inject<DataSaver> dataSaver;
  Inject<GameFlow> gameFlow;
  Inject<IInternetConnectionManager> internet;
  Inject<IMixPanelScratchFile> scratchFile;
  bool isQuitting = false;
};

}  // namespace velmora
