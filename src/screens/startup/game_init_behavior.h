#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "core/di/inject.h"
#include "core/text/enum.h"
#include "core/time/date_time.h"
#include "engine/view.h"
#include "screens/ui/dialogs/i_startup_alerts.h"

namespace velmora {

class CloudAuth;
class DataSaver;
class GameDataManager;
class GameFlow;
class GameLoader;
class GameTipsVisuals;
class IAnalyticsManager;
class IMapService;
class IRewardDataContainer;
class ISignInBackend;
class IStageDataMutator;
class IUsersBackend;
class OverworldMap;
class Player;
class ContentStore;
struct ExploreSceneInputDto;
struct StageData;
class IEpisodeMapLookupService;
class IGameProgressManager;
class IGameSceneManager;
class IPlaySessionsCounter;
class IProjectContextSignalBus;
class IPlayerViewingContextManager;
class IRemoteConfigManager;
class ISupportMail;
class ITimeProvider;
class IStartupAlert;
class IStartupAlerts;
class LoadingTextVisuals;
class SaveOnQuit;
class SignInOptions;
struct Version;
enum class PreferredAuthProvider : int32_t;

VELMORA_ENUM(VersionStates, Normal = 0, Recommend = 1, Block = 2, Corrupted = 3);

// The init scene's work: from a cold start to the first playable scene, or to a dialog that says why not.
class GameInitBehavior : public Component {
 public:
  static constexpr double FIREBASE_INIT_SHOW_ALERT_DIALOG_SECONDS = 10;
  static constexpr double FIREBASE_INIT_AUTO_SKIP_SECONDS = 30;
  static constexpr double SUPPORT_MAIL_WAIT_SECONDS = 10;

  void Bind(Binder& b) override;

  // Called by the opening animation.
  void LoadGame();
  // The opening animation's end asks for nothing here: the engine loads scenes on the frame loop, with no background
  // loading priority to raise for the rest of the start-up.
  void AnimationEnded() {}
  void NewGamePressed();
  void SignInOptionSelected(PreferredAuthProvider provider);
  void SignInOptionFailed();
  void PlayerPressedSkipFirebase();
  void SendEmail();
  void HandleBlockedGame();

  // The version gate: the state, and the dialog it opened.
  std::pair<VersionStates, Weak<IStartupAlert>> CheckState();
  void ShowProgress(float progress, const std::string& text, bool isSceneLoading);

  // The night long ago that a new player plays first: its stage, map and the old king's champions.
  std::tuple<Ref<StageData>, Ref<OverworldMap>, Ref<Player>> PrepareToRunIntroStage();
  Ref<ExploreSceneInputDto> PrepareExploreSceneInputForIntroStage();

 protected:
  void OnInjected() override;
  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  Task<> Load();
  Task<> ForeseeWhatFollowsTheWelcome();
  Task<> WaitForFirebaseLoading();
  Task<> ContinueLoading();
  Task<> VerifyData();
  // A clock that the server finds wrong blocks the game; a right one lets the loading go on, which it then does at its
  // next look, as a frame's wait does.
  static Task<> AfterValidation(Task<bool> validating, Weak<GameInitBehavior> self, Ref<bool> passed);
  Task<> SendEmailWhenReady();
  void StartContinueLoading();
  void ConfigureLogger();
  void GameLoaderProgressUpdate(float progress, const std::string& text);
  void UpdateLoadingProgress(float progressValue);
  void ShowNewGameChoice();
  // A returning player's Continue opens home, whose pictures are made while the title stands: at once at the episode
  // of the save on the device, and again once the game has read the save that the sign-in settled on.
  Task<> ForeseeLoadingCaptions();
  Task<> ForeseeHomeWhenReady();
  void ForeseeHome();
  void ForeseeTheVillage();
  void ForeseeHomeOfLocalSave();
  void ShowFatalDialog();
  void SendSupportMail(std::string source, std::string topData);
  // Opens a message of the start-up, or logs its text where no message can show.
  Weak<IStartupAlert> OpenDialog(StartupAlertContent content);
  bool IsBelow(const std::string& remoteVersion) const;
  void OpenStore();

  Weak<SceneObject> loadingImagesContainer;
  Weak<LoadingTextVisuals> loadingText;
  Weak<Button> skipFirebaseButton;
  Weak<GameTipsVisuals> tips;
  Weak<Button> supportButton;
  Weak<SceneObject> newGamePanel;
  Weak<Text> newGameLabel;
  Weak<SignInOptions> signInOptions;
  // Content addresses of the intro stage and of the party that plays it.
  std::string introStageRef;
  std::string introStageParty;
  // The loader's progress, heard while the game waits for it to be ready.
  Subscriptions heardOfProgress{*this, Subscriptions::Until::Destroyed};

  Inject<GameLoader> gameLoader;
  Inject<GameDataManager> gameDataManager;
  Inject<GameFlow> gameFlow;
  Inject<DataSaver> dataSaver;
  Inject<SaveOnQuit> saveOnQuit;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<ContentStore> contentStore;
  Inject<IMapService> mapService;
  Inject<IRewardDataContainer> rewardDataContainer;
  Inject<IStageDataMutator> stageDataMutator;
  Inject<IEpisodeMapLookupService> episodeMapLookupService;
  Inject<ISignInBackend> firebaseManager;
  Inject<IUsersBackend> users;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IGameSceneManager> gameSceneManager;
  Inject<IPlaySessionsCounter> playSessionsCounter;
  Inject<IRemoteConfigManager> remoteConfig;
  Inject<ISupportMail> supportMail;
  Inject<ITimeProvider> timeProvider;
  Inject<IPlayerViewingContextManager> playerViewingContextManager;
  Inject<CloudAuth> cloudAuth;
  Inject<IProjectContextSignalBus> projectBus;

  bool skipFirebaseLoadingRequested = false;
  // The player has agreed to play on with a new account in place of the one whose session was lost.
  bool mayReplaceLostAccount = false;
  float progress = 0;
  bool shouldShowLoading = false;
  bool isContinuing = false;
  bool isHomeForeseen = false;
  bool isVillageForeseen = false;
  Weak<IStartupAlert> waitingDialog;
  Weak<IStartupAlert> versionDialog;
  Task<> continuing;
};

}  // namespace velmora
