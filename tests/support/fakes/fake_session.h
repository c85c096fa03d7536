#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"

namespace velmora {

class Container;
struct PlayerSaveData;

// Stands in for the game flow: holds the local player, and counts the saves that are asked for.
class FakeSession : public Tracked, public ILocalPlayerProvider, public ISaveGameService, public IGameFlow {
 public:
  // Binds a session under all of its interfaces. It starts without a player.
  static void Install(Container& container);

  // Each makes a local player as the game does, and announces it: the first as ready, a later one as a replacement.
  Player& StartNewGame();
  Player& LoadGame(Ref<PlayerSaveData> save);
  // Writes the local player out as text and loads that in its place.
  Player& Reload();

  Ref<Player> LocalPlayer() const override { return localPlayer; }
  void RunWhenLocalPlayerReady(std::function<void(Player&)> onReady) override;
  Task<Ref<Player>> LocalPlayerAsync() override;

  void ConfigureSaveDelay(int64_t seconds) override { saveDelaySeconds = seconds; }
  void RequestSaveGame(bool saveInNextUpdate = false) override;
  void SaveNowIfPending() override { ++hurriedSaves; }
  void SaveOnCurrentThreadNow() override { ++foregroundSaves; }
  // Ends at once, unless a test holds the uploads with `heldUpload`.
  Task<> SaveAndUploadNow() override {
    ++uploadsNow;
    if (heldUpload) return heldUpload->GetTask();
    const TaskCompletionSource<> done;
    done.SetResult();
    return done.GetTask();
  }

  bool Initialized() const override { return isReady; }
  bool DidGameBegin() const override;
  std::string UserId() const override { return userId; }
  bool IsQuitting() const override { return isQuitting; }
  void CheckAllQuestUpdates() override;
  bool AllowOnlineInteractions() const override { return isOnline; }
  std::string NoOnlineInteractionsReason() const override { return "Offline"; }
  bool AllowGuildInteractions() const override { return allowGuildInteractions; }
  void SetAllowGuildInteractions(bool allow) override;
  bool GameRestartRequested() const override { return gameRestartRequested; }
  void SetGameRestartRequested(bool requested) override;

  std::string userId{LOCAL_USER_ID};
  bool isOnline = true;
  bool isQuitting = false;

  int questChecks = 0;
  int saveRequests = 0;
  int urgentSaveRequests = 0;  // those among the requests that were for the next frame
  int hurriedSaves = 0;
  int foregroundSaves = 0;
  int uploadsNow = 0;
  std::optional<TaskCompletionSource<>> heldUpload;
  int64_t saveDelaySeconds = 60;

 private:
  Player& Adopt(Ref<Player> player);

  Ref<Player> localPlayer;
  std::vector<std::function<void(Player&)>> waiting;
  bool isReady = false;
  bool allowGuildInteractions = true;
  bool gameRestartRequested = false;
};

}  // namespace velmora
