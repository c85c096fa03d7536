#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/saving/game_data_manager.h"

namespace velmora {

class ArenaManager;
class GameFlow;
class IDeviceNotificationsHelper;
class IResourcesLoader;

// Takes the game from a started program to a ready local player: the save and the shared resources load side by side.
class GameLoader : public ILocalPlayerProvider, public IInitializable, public Tracked {
 public:
  void Initialize() override;

  // Ends with saving switched off; the start-up switches it on once the version has passed.
  Task<> StartLoading();
  bool IsGameReady() const { return isGameReady; }
  // Runs it now and answers true when the game is ready; otherwise runs it once, when it becomes so.
  bool RunWhenGameReady(std::function<void()> toRun);

  Ref<Player> LocalPlayer() const override;
  void RunWhenLocalPlayerReady(std::function<void(Player&)> onReady) override;
  Task<Ref<Player>> LocalPlayerAsync() override;

  // The caption of the loading's progress at each of the save's states, and past them as the resources load.
  static std::string Caption(SaveLoadingState state);

  // A fraction and its caption.
  Event<float, const std::string&> onProgress;
  Event<> onGameReadyToStart;
  Event<> OnBlocked;

 private:
  void DataProgressUpdate(GameDataManager::LoadingState state, float progress);
  void RecourcesProgressUpdate(float progress);
  void HandleBlocked() { OnBlocked(); }
  void HandlePlayerReplaced(Player& player) { onLocalPlayerReplaced(player); }

  Inject<ArenaManager> arenaManager;
  Inject<DataSaver> dataSaver;
  Inject<IDeviceNotificationsHelper> deviceNotificationsHelper;
  Inject<GameDataManager> gameDataManager;
  Inject<GameFlow> gameFlow;
  Inject<IResourcesLoader> resourcesLoader;

  bool didStartLoading = false;
  bool isGameReady = false;
  std::vector<std::function<void()>> waiting;
};

}  // namespace velmora
