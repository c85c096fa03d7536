#pragma once

#include <optional>
#include <string>

#include "core/di/inject.h"
#include "core/di/lifecycle.h"
#include "core/time/date_time.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_save_game_service.h"

namespace velmora {

class ArenaManager;
class Character;
class GameDataManager;
class IAdsManager;
class IAnalyticsManager;
class IDeviceNotificationsHelper;
class IFirebaseManager;
class IInternetConnectionManager;
class IMutableSavedDataProvider;
class IPlayerKingdomLevelManager;
class IPlayerViewingContextManager;
class IRemoteConfigManager;
class ISessionScreens;
class ITimeProvider;
class Player;
class SaveOnQuit;
struct HeroPointsCostConfig;
struct KnownHeroData;
struct PlayerSaveData;
enum class FirebaseStates : int32_t;

// Owns the local player for the whole run, decides when it is saved, and opens and closes its play sessions.
class GameFlow : public IGameFlow, public ISaveGameService, public IInitializable, public ITickable, public Tracked {
 public:
  static constexpr int32_t GAME_START_WAYPOINT_ID = 1;

  void Initialize() override;
  void Tick() override;

  // The local player (game_flow.cpp)
  // Builds the player from the save file, or starts a new game when there is none to go on with.
  void Init();
  void CreateNewGame();
  void RestartGame(bool shouldDelete, bool shouldLoadSplashScene);
  // Begins the game with the hero chosen in the intro.
  void SetSelectedHero(const Ref<Character>& hero);
  const Ref<Player>& LocalPlayer() const { return localPlayer; }
  // Plays on with another player, whose record becomes the one that is saved.
  void SetLocalPlayer(Ref<Player> player);
  bool Initialized() const override { return initialized; }
  bool DidGameBegin() const override;
  void CheckAllQuestUpdates() override;
  bool GameRestartRequested() const override { return gameRestartRequested; }
  void SetGameRestartRequested(bool requested) override;

  // Saving (game_flow_saving.cpp)
  void ConfigureSaveDelay(int64_t seconds) override { saveDelaySeconds = seconds; }
  void RequestSaveGame(bool saveInNextUpdate = false) override;
  void SaveNowIfPending() override;
  void SaveOnCurrentThreadNow() override;
  Task<> SaveAndUploadNow() override;
  void SaveGameImmediate();

  // Play sessions (game_flow_sessions.cpp)
  void HandleSessionStart();
  void RecordSessionEnd();
  // Schedules the device's reminders to come back.
  void UpdatePlayerGeneralNotification();
  // Follows the link of the notification that opened the game, once.
  void HandleDeviceNotification();
  void OnLowMemory();
  bool IsQuitting() const override;

  // Online play (game_flow_online.cpp)
  std::string UserId() const override;
  bool AllowOnlineInteractions() const override;
  std::string NoOnlineInteractionsReason() const override;
  bool AllowGuildInteractions() const override { return allowGuildInteractions; }
  void SetAllowGuildInteractions(bool allow) override;

  Event<Player&> onPlayerReplaced;

 private:
  void LoadGame(const Ref<PlayerSaveData>& savedData);
  void Adopt(Ref<Player> player);
  void PickUpWhereLeftOff();
  void AddInboxMessages();
  void AskForNotificationsOnGameStart();
  void PlayerNewKnownCharacter(KnownHeroData&, int32_t) { CheckAllQuestUpdates(); }
  void SaveIfDue();
  void SaveGame(bool shouldDoInBackground);
  void IncrementDaysPlaying();
  void HandleBackendState(FirebaseStates, const std::string&);
  void HandleUserIdUpdated(const std::string& previousId);
  // The local player's mines held by `previousId`, or taken before any account signed in, pass to the account.
  void HandOverMines(std::string_view previousId, const std::string& account);
  bool IsBlockedOnline() const;

  Inject<IAdsManager> adsManager;
  Inject<IAnalyticsManager> analytics;
  Inject<ArenaManager> arenaManager;
  Inject<IFirebaseManager> firebaseManager;
  Inject<GameDataManager> gameDataManager;
  Inject<HeroPointsCostConfig> heroPointsCostConfig;
  Inject<IInternetConnectionManager> internet;
  Inject<IPlayerKingdomLevelManager> kingdomLevelManager;
  Inject<IDeviceNotificationsHelper> notifications;
  Inject<IRemoteConfigManager> remoteConfig;
  Inject<IMutableSavedDataProvider> savedDataProvider;
  Inject<SaveOnQuit> saveOnQuit;
  Inject<ISessionScreens> screens;
  Inject<ITimeProvider> time;
  Inject<IPlayerViewingContextManager> viewingContexts;

  Ref<Player> localPlayer;
  bool initialized = false;
  bool gameRestartRequested = false;
  bool allowGuildInteractions = true;

  // The second of the clock at which timers were last told.
  int64_t timerSecond = 0;

  bool pendingSaveRequest = false;
  bool isFirstSaveRequest = true;
  DateTime pendingSaveRequestSchedule;
  int64_t saveDelaySeconds = 60;

  // The day on which a day of play was last counted.
  DateTime lastSessionUpdateDay;
  std::optional<std::string> lastUsedNotificationId;
  std::string knownUserId;
};

}  // namespace velmora
