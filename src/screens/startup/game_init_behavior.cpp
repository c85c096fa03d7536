/*
 * Runs the start-up scene, from the welcome to the first playable scene. LoadGame starts Load,
 * which waits for Firebase to settle and then either goes on, offers the new game and sign-in
 * choice, or stops at an error. A choice made there leads to ContinueLoading, which waits for the
 * game's data, passes the version and save checks of CheckState, and loads the intro, the kingdom
 * or home. Meanwhile the Foresee methods prepare later pictures ahead of need. Paths that must not
 * save turn off saving on quit.
 */
#include "screens/startup/game_init_behavior.h"
#include "screens/ui/loading/install_loading_overlays.h"

#include <algorithm>
#include <cmath>

#include "core/build_info.h"
#include "core/di/project_services_locator.h"
#include "core/log/custom_game_log_manager.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/runtime/runtime.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/text/version.h"
#include "core/time/time_provider.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/foresight.h"
#include "game/backend/i_sign_in_backend.h"
#include "game/backend/i_users_backend.h"
#include "game/data/consts/analytics_consts.h"
#include "game/data/consts/system_consts.h"
#include "game/data/remote/i_remote_config_manager.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/player/counters/i_play_sessions_counter.h"
#include "game/player/player.h"
#include "game/progress/saga/difficulty/saga_episode_selection_manager.h"
#include "game/progress/saga/i_episode_map_lookup_service.h"
#include "game/progress/saga/i_game_progress_manager.h"
#include "game/progress/saga/saga_progress_manager.h"
#include "game/progress/story/saga_progress_data.h"
#include "game/save/file/data_saver.h"
#include "game/save/file/save_files.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/game_flow.h"
#include "game/session/game_loader.h"
#include "game/session/i_support_mail.h"
#include "game/session/saving/game_data_manager.h"
#include "game/session/saving/save_on_quit.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "game/session/scenes/scene_names.h"
#include "game/session/start_loading_time.h"
#include "platform/cloud/accounts/cloud_auth.h"
#include "platform/device/desktop.h"
#include "platform/settings.h"
#include "screens/startup/intro/selection_manager.h"
#include "screens/ui/dialogs/i_startup_alerts.h"
#include "screens/ui/loading/game_tips_visuals.h"
#include "screens/ui/loading/loading_text_visuals.h"
#include "screens/ui/sign_in/sign_in_options.h"

namespace velmora {
namespace {

constexpr int32_t ADVISOR = 1001;
constexpr int32_t WAITING_ADVISOR = 201;
constexpr char SUPPORT_SUBJECT[] = "Velmora Support";
constexpr char DEFAULT_STORE_URL[] = "https://velmora.example/store";
constexpr char LOST_ACCOUNT_QUESTION[] =
    "My lord, this device has lost the key to your account. Play on with a new account? The old one is kept aside: "
    "sign in to return to it, or ask our support.";

// The states at which waiting longer changes nothing. CheckDependenciesDelayed is not among them:
// the wait gives up by its own time limit when it flags that state.
bool IsSettled(FirebaseStates state) {
  return state == FirebaseStates::Error || state == FirebaseStates::WaitingForAuthChoice ||
         state == FirebaseStates::Ready;
}

}  // namespace

void GameInitBehavior::Bind(Binder& b) {
  b("loadingImagesContainer", loadingImagesContainer);
  b("loadingText", loadingText);
  b("skipFirebaseButton", skipFirebaseButton);
  b("tips", tips);
  b("supportButton", supportButton);
  b("newGamePanel", newGamePanel);
  b("newGameLabel", newGameLabel);
  b("signInOptions", signInOptions);
  b("introStageRef", introStageRef);
  b("introStageParty", introStageParty);
  // From here on methods are bound, not parts, so these names are what the scene uses to call into
  // this class.
  b("LoadGame", &GameInitBehavior::LoadGame);
  b("AnimationEnded", &GameInitBehavior::AnimationEnded);
  b("NewGamePressed", &GameInitBehavior::NewGamePressed);
  b("PlayerPressedSkipFirebase", &GameInitBehavior::PlayerPressedSkipFirebase);
  b("SendEmail", &GameInitBehavior::SendEmail);
}

void GameInitBehavior::OnInjected() {
  StartLoadingTime::Set(timeProvider->Now());
  // Heard from here on because Load starts the game loader later: a block found early in loading
  // still reaches HandleBlockedGame.
  gameLoader->OnBlocked.Add(this, &GameInitBehavior::HandleBlockedGame);
  CustomGameLogManager::AddToStartupLog("Init-Awake");
  skipFirebaseButton->SetActive(false);
}

void GameInitBehavior::OnCreated() {
  ErrorReportWrapper::SetContextScene(INIT_SCENE, false);
  // The start-up's dialogs show the advisor before any scene has given the heroes a context.
  playerViewingContextManager->PushContext(PlayerViewingContext::DEFAULT_HEAL,
                                           PlayerViewingContextSource::GameFlowInit);
}

void GameInitBehavior::OnStarted() {
  analyticsManager->ReportGenericEvent("InitSceneStart");
  CustomGameLogManager::AddToStartupLog("Init-Start ");
  shouldShowLoading = false;
  progress = 0;
  episodeMapLookupService->InitDictionariesIfNeeded();
  tips->SetActive(false);
  loadingText->SetActive(true);
  loadingText->SetText("Welcome");
  loadingImagesContainer->SetActive(false);
  // ShowProgress lights these pictures one after another as its progress bar, so they all start
  // dark.
  for (const auto& image : loadingImagesContainer->Children()) image->SetActive(false);
  newGamePanel->SetActive(false);
  signInOptions->onSignInMethodSelected.Add(this, &GameInitBehavior::SignInOptionSelected);
  signInOptions->onSignInFailed.Add(this, &GameInitBehavior::SignInOptionFailed);
}

void GameInitBehavior::OnDestroyed() {
  CustomGameLogManager::AddToStartupLog("Init-Destroy");
  // Takes back what OnCreated pushed; the two calls must name the same source to belong together.
  playerViewingContextManager->PopContext(PlayerViewingContextSource::GameFlowInit);
}

void GameInitBehavior::LoadGame() { StartRoutine(Load()); }

Task<> GameInitBehavior::Load() {
  // Begun before the wait for Firebase, so that both can advance at the same time and
  // ContinueLoading has less left to wait for.
  gameLoader->StartLoading();
  skipFirebaseLoadingRequested = false;
  skipFirebaseButton->SetActive(false);
  StartRoutine(ForeseeWhatFollowsTheWelcome());
  // Leaves the welcome text readable for a moment before it turns to "Connecting".
  co_await WaitSeconds(0.2);
  tips->SetActive(true);
  shouldShowLoading = true;
  loadingText->SetText("Connecting");
  // Whatever the title leads to loads under the loading screen, whose pictures, the small ones too, are made while the
  // title connects.
  GetEngine().GetForesight().Foresee(GetAssets().LoadTemplate(PROGRESS_OVERLAY), {},
                                     engine::Foresight::Detail::Pictures);
  co_await WaitForFirebaseLoading();

  // Read once, after the wait, so that the report and the branch below speak of the same state.
  const FirebaseStates state = firebaseManager->Status();
  analyticsManager->ReportGenericEvent(
      "InitSceneLoading", {{"FBStatus", static_cast<int32_t>(state)}, {"localData", DataLoader::HasLocalSavedData()}});
  switch (state) {
    // A delayed check goes on like a ready one, so a slow Firebase start does not keep the player
    // out of the game.
    case FirebaseStates::CheckDependenciesDelayed:
    case FirebaseStates::Ready:
      StartContinueLoading();
      break;
    case FirebaseStates::WaitingForAuthChoice:
      ShowNewGameChoice();
      break;
    default:
      CustomGameLogManager::AddToStartupLog("Init-FirebaseIncomplete-" + std::string(EnumName(state)));
      ShowFatalDialog();
      break;
  }
}

// What comes after the welcome is made at its frames, which have time to spare once its first picture is drawn, one
// part a frame, so that the frames
// that first show it draw it at once rather than standing still for it: the new player's choice, its buttons and
// their words, then the loading that follows the choice, its tip and its bar's first light, then, for a new player, the
// village's night. Each is hidden meanwhile; the light lit to be made is put out at once.
Task<> GameInitBehavior::ForeseeWhatFollowsTheWelcome() {
  engine::Foresight& foresight = GetEngine().GetForesight();
  // Not while the first frames are held for the pictures begun at the launch, which it would slow.
  co_await WaitUntil([&foresight] { return !foresight.HoldsFrames(); });
  co_await NextFrame();
  // Each part is checked just before its turn, as the player may have moved on during the frames
  // between: a part already on screen is drawn anyway and must not be disturbed.
  if (!newGamePanel->IsActiveSelf()) foresight.Foresee(*newGamePanel, engine::Foresight::Detail::Everything);
  co_await NextFrame();
  if (!tips->IsActiveSelf()) foresight.Foresee(tips->Object(), engine::Foresight::Detail::Everything);
  const std::vector<Weak<SceneObject>> images = loadingImagesContainer->Children();
  if (!loadingImagesContainer->IsActiveSelf() && !images.empty() && !images.front()->IsActiveSelf()) {
    images.front()->SetActive(true);
    foresight.Foresee(*loadingImagesContainer, engine::Foresight::Detail::Pictures);
    images.front()->SetActive(false);
  }
  // With no game on the device to continue, the welcome leads to New Game.
  co_await NextFrame();
  if (!GameDataManager::HasValidLocalData()) ForeseeTheVillage();
}

// Looks at the state once a frame until it settles, a skip is asked for, or the longest wait is
// reached. After a shorter wait it puts up a dialog that the player cannot close.
Task<> GameInitBehavior::WaitForFirebaseLoading() {
  CustomGameLogManager::AddToStartupLog("Init-FirebaseLoading");
  const DateTime start = timeProvider->Now();
  DateTime lastDot = start;
  while (!skipFirebaseLoadingRequested && !IsSettled(firebaseManager->Status())) {
    const DateTime now = timeProvider->Now();
    const double waited = (now - start).TotalSeconds();
    if (waited >= FIREBASE_INIT_AUTO_SKIP_SECONDS) {
      // The exchange empties the member while taking the dialog, so the same cleanup after the
      // loop finds nothing and does not dismiss it twice. The dialog was opened as not
      // dismissible, so that is lifted first.
      if (const auto dialog = std::exchange(waitingDialog, {})) {
        dialog->SetDismissible(true);
        dialog->Dismiss(false);
      }
      // Load reads the status after this wait, and the delayed state is one that it lets through
      // to the game.
      firebaseManager->FlagCheckDependenciesDelayed();
      skipFirebaseLoadingRequested = true;
      analyticsManager->ReportGenericEvent("FirebaseInitAutoSkipped");
      break;
    }
    if (waited >= FIREBASE_INIT_SHOW_ALERT_DIALOG_SECONDS) {
      if (!waitingDialog) {
        waitingDialog = OpenDialog({.characterId = WAITING_ADVISOR,
                                    .text = GameConsts::System::SYSTEM_DOWNLOADS_DEPENDENCIES,
                                    .acceptText = "Preparing",
                                    .dismissible = false});
        if (waitingDialog) waitingDialog->SetAcceptInteractable(false);
        // Reported as the dialog is asked for; later rounds find waitingDialog set and go on to
        // the dots instead.
        analyticsManager->ReportGenericEvent("FirebaseInitShowDepsDialog");
      } else if ((now - lastDot).TotalSeconds() >= 1) {
        // One dot a second at most, however many frames pass, to show that the wait is still
        // alive.
        waitingDialog->SetText(waitingDialog->Text() + ".");
        lastDot = now;
      }
    }
    co_await NextFrame();
  }
  // The wait is over however it ended, so its dialog must not stand in front of what comes next.
  if (const auto dialog = std::exchange(waitingDialog, {})) {
    dialog->SetDismissible(true);
    dialog->Dismiss(false);
  }
}

void GameInitBehavior::ShowNewGameChoice() {
  // The measured start-up ends here: the time the player takes to choose is not loading time.
  StartLoadingTime::Clear();
  loadingText->SetActive(false);
  newGamePanel->SetActive(true);
  tips->SetActive(false);
  shouldShowLoading = false;
  supportButton->SetActive(false);
  // Both words belong to the same button and lead to NewGamePressed; only the label tells a
  // returning player that the save on the device will be used.
  newGameLabel->SetText(GameDataManager::HasValidLocalData() ? "Continue" : "New Game");
  StartRoutine(ForeseeLoadingCaptions());
  if (GameDataManager::HasValidLocalData()) {
    ForeseeHomeOfLocalSave();
    StartRoutine(ForeseeHomeWhenReady());
  } else {
    ForeseeTheVillage();
  }
}

// A new game opens on the village's night, unless it begins with the intro stage: its vista is made while the welcome
// and New Game are offered, once.
void GameInitBehavior::ForeseeTheVillage() {
  // Asked for by the welcome and again by the choice, so the flag keeps the signal to one. It
  // stays down when the intro stage comes first, as nothing was prepared then.
  if (isVillageForeseen || remoteConfig->ABTests().ShouldStartWithIntroStage()) return;
  isVillageForeseen = true;
  projectBus->Fire(SceneComingSignal{INTRO_VILLAGE_ATTACK_SCENE});
}

// The loading's caption, hidden while the choice stands, is made at the frames after it shows, one a frame, as it
// reads now and as the loading's progress will read it once the save is compared and as the resources load: what
// is set on it to be made is put back at once.
Task<> GameInitBehavior::ForeseeLoadingCaptions() {
  engine::Foresight& foresight = GetEngine().GetForesight();
  const std::string caption = loadingText->GetText();
  const std::string captions[] = {caption, GameLoader::Caption(SaveLoadingState::StartComparing),
                                  GameLoader::Caption(SaveLoadingState::Done)};
  for (const std::string& next : captions) {
    co_await NextFrame();
    // Once the caption is on screen, trying out other texts on it would show, so the rest is given
    // up.
    if (loadingText->IsActiveSelf()) co_return;
    loadingText->SetText(next);
    foresight.Foresee(loadingText->Object(), engine::Foresight::Detail::Everything);
    // Set, prepared and restored with no wait in between, so no frame can show the borrowed text.
    loadingText->SetText(caption);
  }
}

Task<> GameInitBehavior::ForeseeHomeWhenReady() {
  // Before the loader is ready, ForeseeHome could not tell whether a game has begun.
  co_await WaitUntil([this] { return gameLoader->IsGameReady(); });
  ForeseeHome();
}

void GameInitBehavior::ForeseeHome() {
  // Home is foreseen only for a game that has begun and whose kingdom is still locked, since an
  // open kingdom is where such a game continues. Two paths lead here, and the flag lets one signal
  // out.
  if (isHomeForeseen || !gameFlow->DidGameBegin() || gameProgressManager->IsKingdomSceneUnlocked()) return;
  isHomeForeseen = true;
  projectBus->Fire(SceneComingSignal{HOME_SCENE});
}

// Home is foreseen at the episode of the save on the device, read while the title stands, where the game reads the save
// only once the sign-in has settled. Should the sign-in replace the save with the cloud's copy, the game starts with
// that, as ever, and home is foreseen again once it has: what was made for the other episode goes unused.
void GameInitBehavior::ForeseeHomeOfLocalSave() {
  const Ref<PlayerSaveData> save = DataLoader::LoadPlayerData();
  // A missing or unreadable save simply means nothing is prepared; the start-up itself does not
  // depend on this.
  if (!save || !save->playerData) return;
  PlayerData& data = *save->playerData;
  // A save with the kingdom open continues there.
  const Ref<SagaProgressData> normal = data.GetSagaProgressData(SagaDifficulty::Normal);
  if (StageProgressIn(normal.Get(), gameProgressManager->KingdomSceneUnlockStageId())->DidComplete()) return;
  // isHomeForeseen is left alone here, so that ForeseeHome can still fire for the save the game
  // really starts with.
  projectBus->Fire(
      SceneComingSignal{.sceneName = HOME_SCENE, .storyEpisode = SelectStory(&data, *episodeMapLookupService).episode});
}

void GameInitBehavior::ShowFatalDialog() {
  // Nothing usable has been loaded at this point, so quitting from this dialog must not write a
  // save.
  saveOnQuit->allowSaveOnQuit = false;
  shouldShowLoading = false;
  OpenDialog({.characterId = ADVISOR,
              .text = "Error initializing, please reopen the game",
              .acceptText = "Support",
              .dismissible = false,
              .onAccept = [this] { SendSupportMail("InitDependency", "critical component"); }});
  VortisanLogger::LogReportedError("GameInitBehaviour: init game error, see breadcrumbs.");
}

void GameInitBehavior::NewGamePressed() {
  CustomGameLogManager::AddToStartupLog("Init-NewGamePressed");
  // The old account may hold the player's cloud copy and purchases: it is replaced only on the player's word.
  const CloudAuth* auth = cloudAuth.TryGet();
  // The question is asked only when nobody is signed in, an earlier session is known to be lost
  // and the player has not yet agreed. A signed-in player goes straight on.
  if (!firebaseManager->IsAuthenticated() && auth && auth->LostSavedSession() && !mayReplaceLostAccount) {
    OpenDialog({.characterId = ADVISOR,
                .text = LOST_ACCOUNT_QUESTION,
                .acceptText = "New account",
                .rejectText = "Cancel",
                .dismissible = true,
                .onAccept = [this] {
                  // Accepting raises the flag and runs the method again. The second pass skips the
                  // question, signs in anonymously and continues; cancelling leaves the choice on
                  // screen with nothing changed.
                  mayReplaceLostAccount = true;
                  NewGamePressed();
                }});
    return;
  }
  // An existing sign-in is kept, so a new anonymous account is made only where there is none.
  if (!firebaseManager->IsAuthenticated()) firebaseManager->AuthenticateAnonymously();
  analyticsManager->ReportGenericEvent("NewGamePressed", {{"allow_ads", remoteConfig->ABTests().ShouldAllowAds()}},
                                       {.backend = true, .product = true, .attribution = true});
  StartContinueLoading();
}

// The provider does not matter here: loading begins at once, and ContinueLoading itself waits
// until the sign-in panel has closed.
void GameInitBehavior::SignInOptionSelected(PreferredAuthProvider /*provider*/) { StartContinueLoading(); }

// Brings back the choice as ShowNewGameChoice leaves it, hiding what loading had shown, so the
// player can pick another way in.
void GameInitBehavior::SignInOptionFailed() {
  CustomGameLogManager::AddToStartupLog("Init-SignInFailed");
  StopAllRoutines();
  shouldShowLoading = false;
  loadingText->SetActive(false);
  loadingImagesContainer->SetActive(false);
  supportButton->SetActive(false);
  newGamePanel->SetActive(true);
  tips->SetActive(false);
  // Later progress from the loader must not write captions or light pictures behind the choice.
  heardOfProgress.End();
}

void GameInitBehavior::PlayerPressedSkipFirebase() {
  skipFirebaseLoadingRequested = true;
  CustomGameLogManager::AddToStartupLog("Init-SkipFBRequested-" + std::string(EnumName(firebaseManager->Status())));
}

// One run at a time: a second choice while the first still waits for the sign-in panel joins that run.
void GameInitBehavior::StartContinueLoading() {
  if (isContinuing) return;
  // Raised before the run starts, because the run lowers it when it ends: the other way round, a
  // run that ended at once would leave it raised and block later choices.
  isContinuing = true;
  continuing = ContinueLoading();
  continuing.StopWith(*this);
}

// The way from a choice to a playable scene. The caption and the pictures follow the game loader
// up to readiness and the scene's own loading after that; the checks in between can end the run
// early, with their dialog left standing.
Task<> GameInitBehavior::ContinueLoading() {
  const auto span = ErrorReportWrapper::StartSpan("GameInitBehaviour.ContinueLoading");
  // Lowers the flag on each way out, the early returns included, so a later choice can start a new
  // run.
  ScopeGuard done([this] { isContinuing = false; });
  CustomGameLogManager::AddToStartupLog("Init-ContinueLoading");
  shouldShowLoading = true;
  loadingText->SetActive(true);
  loadingImagesContainer->SetActive(true);
  supportButton->SetActive(true);
  tips->SetActive(true);
  newGamePanel->SetActive(false);

  // The old subscription is ended first, so a run after a failed sign-in does not hear the loader
  // twice.
  heardOfProgress.End();
  heardOfProgress.Add(gameLoader->onProgress, &GameInitBehavior::GameLoaderProgressUpdate);
  co_await WaitUntil([this] { return gameLoader->IsGameReady() && !signInOptions->IsActive(); });
  // From here the caption is set by the steps below, and the loader must not overwrite it.
  heardOfProgress.End();

  CustomGameLogManager::AddToStartupLog("Init-CheckState");
  const auto [state, dialog] = CheckState();
  ConfigureLogger();
  // A recommended update only holds the start until its dialog is closed. A dialog that could not
  // be opened counts as closed, so the player is not left waiting for something unseen.
  if (state == VersionStates::Recommend) co_await WaitUntil([dialog] { return !dialog || !dialog->IsOpen(); });
  // The start ends here on purpose: the dialog for these states cannot be dismissed, and no scene
  // may be loaded over it.
  if (state == VersionStates::Block || state == VersionStates::Corrupted) co_return;

  // Counted after the gate, so a launch that was blocked does not count as a session played.
  playSessionsCounter->Increment();
  // A player without a begun game goes to the intro stage or the village cutscene, and returns
  // before the data check and the map below.
  if (!gameFlow->DidGameBegin()) {
    StartLoadingTime::Clear();
    if (remoteConfig->ABTests().ShouldStartWithIntroStage()) {
      CustomGameLogManager::AddToStartupLog("Intro-Stage");
      analyticsManager->ReportStageExploreStart(GameConsts::Analytics::IntroStage::DisplayName, true,
                                                SagaDifficulty::Normal, std::nullopt, 0);
      co_await gameSceneManager->LoadExploreScene(PrepareExploreSceneInputForIntroStage());
      co_return;
    }
    ErrorReportWrapper::PerformanceReportAppStarted();
    CustomGameLogManager::AddToStartupLog("Init-Intro");
    // The heroes are loaded before the cutscene is entered, so they are at hand by the time it
    // runs.
    co_await SelectionManager::PreloadHeroPrefabs();
    co_await gameSceneManager->LoadCutscene(INTRO_VILLAGE_ATTACK_SCENE, {});
    co_return;
  }

  ForeseeHome();
  CustomGameLogManager::AddToStartupLog("Init-Verify");
  loadingText->SetText("Verifying Data");
  // Comes back only if the data proves valid; otherwise the run stays here, behind the dialog that
  // AfterValidation opens.
  co_await VerifyData();

  CustomGameLogManager::AddToStartupLog("Init-Map, IsCancellationRequested? False");
  loadingText->SetText("Entering Map");
  dataSaver->SetEnabledSaving(true);
  ErrorReportWrapper::PerformanceReportAppStarted();
  // The loading that reports here also replaces this scene, so the callback holds the behaviour
  // weakly and falls silent once it is gone.
  const auto onProgress = [self = Weak<GameInitBehavior>(this)](const std::string&, LoadMode, float value) {
    if (self) self->UpdateLoadingProgress(value);
  };
  if (gameProgressManager->IsKingdomSceneUnlocked()) {
    co_await gameSceneManager->LoadKingdomScene(std::nullopt, LoadingCanvasMode::DontShow, onProgress);
  } else {
    co_await gameSceneManager->LoadHomeScene(std::nullopt, LoadingCanvasMode::DontShow, onProgress);
  }
}

bool GameInitBehavior::IsBelow(const std::string& remoteVersion) const {
  // A remote value that is no version blocks nobody.
  const auto remote = Version::TryParse(remoteVersion);
  // An equal version is not below: with a remote 2.4 an app at 2.3 is below, while one at 2.4 or
  // 2.5 is not.
  return remote && Version::Parse(BuildInfo::APP_VERSION) < *remote;
}

// Judges whether this app may run with this save. The first finding that stops the player wins and
// the later checks are skipped: the minimum version, then the blocked builds, the minimum for
// advanced players, and last the save itself. The returned dialog is empty for Normal, and also
// when it could not be shown.
std::pair<VersionStates, Weak<IStartupAlert>> GameInitBehavior::CheckState() {
  const ISystemValues& values = remoteConfig->SystemValues();
  std::optional<VersionStates> state;
  if (IsBelow(values.SysMinSupportedVersion())) state = VersionStates::Block;
  const auto blocked = values.SystemBlockedBuildNumbers();
  // Build numbers are compared as whole strings, so one listed in any other spelling does not
  // match.
  if (!state && std::ranges::find(blocked, std::string(BuildInfo::BUILD_VERSION)) != blocked.end()) {
    state = VersionStates::Block;
  }
  // Kept apart from state because a mere recommendation must not skip the save check below, which
  // can still find a reason to stop.
  bool recommend = false;
  // Applies only to players past the stage named by the configuration, and so does the update
  // recommendation: earlier players see neither.
  if (!state && gameProgressManager->IsComplete(gameProgressManager->VersionBlockingEnabledStageId())) {
    if (IsBelow(values.SysMinSupportedVersionAdvancedPlayers())) {
      state = VersionStates::Block;
    } else {
      recommend = IsBelow(values.SystemRecommendedUpdate());
    }
  }
  const Ref<Player>& player = gameFlow->LocalPlayer();
  // Only a record that the game wrote carries a version: a new game has none and is not judged, while a save on the
  // device that has lost its heroes is damaged, not a new game to play over it.
  if (!state && gameFlow->Initialized() && player && player->SavedData() &&
      Version::TryParse(player->SavedData()->version)) {
    // The app being below the save's version means a newer app wrote the save. This one might not
    // understand it, so it is blocked before its contents are examined.
    if (IsBelow(player->SavedData()->version)) {
      VortisanLogger::LogWarning("App update is required, saved data is newer");
      state = VersionStates::Block;
    } else if (!PlayerSaveData::ValidateSavedDataForState(player->SavedData())) {
      VortisanLogger::LogWarning("Found unsupported or corrupted hero data");
      state = VersionStates::Corrupted;
    }
  }
  if (!state && !recommend) {
    // Saving is switched on only by a judgement that lets the player continue, here and for
    // Recommend.
    dataSaver->SetEnabledSaving(true);
    return {VersionStates::Normal, {}};
  }
  if (!state) state = VersionStates::Recommend;

  analyticsManager->ReportPlayerInitialGameMessage(std::string(EnumName(*state)), BuildInfo::APP_VERSION,
                                                   values.SystemRecommendedUpdate(), values.SysMinSupportedVersion(),
                                                   values.SysMinSupportedVersionAdvancedPlayers());
  Weak<IStartupAlert> dialog;
  switch (*state) {
    case VersionStates::Recommend:
      dataSaver->SetEnabledSaving(true);
      dialog = OpenDialog({.characterId = ADVISOR,
                           .text = GameConsts::System::SYSTEM_RECOMMEND_MESSAGE,
                           .acceptText = "Update",
                           .rejectText = "Continue",
                           .dismissible = true,
                           .onAccept = [this] { OpenStore(); }});
      break;
    case VersionStates::Block:
      // Both ways of writing are closed, the regular saving and the one on quitting, so the save
      // on the device stays as it was found.
      dataSaver->SetEnabledSaving(false);
      saveOnQuit->allowSaveOnQuit = false;
      dialog = OpenDialog({.characterId = ADVISOR,
                           .text = GameConsts::System::SYSTEM_BLOCK_MESSAGE,
                           .acceptText = "Update",
                           .dismissible = false,
                           .onAccept = [this] {
                             // Read from the member when pressed, since the local dialog has no
                             // value yet while its own content is being built. The button is then
                             // disabled, so the store is opened once.
                             if (versionDialog) versionDialog->SetAcceptInteractable(false);
                             OpenStore();
                           }});
      break;
    // Only Corrupted is left for this branch, as Normal has returned above. Support is offered
    // instead of the store, since an update would not repair the save.
    default:
      dataSaver->SetEnabledSaving(false);
      saveOnQuit->allowSaveOnQuit = false;
      dialog = OpenDialog({.characterId = ADVISOR,
                           .text = GameConsts::System::SYSTEM_CORRUPTED_MESSAGE,
                           .acceptText = "Support",
                           .dismissible = false,
                           .onAccept = [this] { SendEmail(); }});
      break;
  }
  versionDialog = dialog;
  return {*state, dialog};
}

void GameInitBehavior::ConfigureLogger() {
  const ISystemValues& values = remoteConfig->SystemValues();
  int32_t mask = VortisanLogger::MinLogLevelForExternalSink();
  // The levels are bits added to those already set: a remote switch can turn a level on, while one
  // that is off takes nothing away.
  if (values.ErrorReportLogErrors()) mask |= VortisanLogger::Error;
  if (values.ErrorReportLogWarnings()) mask |= VortisanLogger::Warning;
  VortisanLogger::SetMinLogLevelForExternalSink(mask);
}

Task<> GameInitBehavior::VerifyData() {
  const auto span = ErrorReportWrapper::StartSpan("GameInitBehaviour.VerifyData");
  CustomGameLogManager::AddToStartupLog("Init-ValidateStart");
  // Shared with the validating task, which may finish after this routine has been stopped: the
  // flag then still exists to be written.
  auto passed = MakeRef<bool>(false);
  AfterValidation(users->ValidateData(), this, passed);
  // An invalid result never sets the flag, so this wait does not end and the map is not entered.
  co_await WaitUntil([passed] { return *passed; });
}

// Runs on its own beside VerifyData and takes what it needs as arguments, so it can outlast the
// scene; self tells it whether there is still a screen to show the dialog on.
Task<> GameInitBehavior::AfterValidation(Task<bool> validating, Weak<GameInitBehavior> self, Ref<bool> passed) {
  const bool isValid = co_await validating;
  CustomGameLogManager::AddToStartupLog(std::string("Init-Validate-") + (isValid ? "True" : "False"));
  if (isValid) {
    *passed = true;
    co_return;
  }
  if (!self) co_return;
  // Play was refused, so quitting from the dialog must not save either.
  self->saveOnQuit->allowSaveOnQuit = false;
  self->OpenDialog({.characterId = ADVISOR,
                    .text = "Please verify that the device system clock is automatically set",
                    .acceptText = "Support",
                    .dismissible = false,
                    .onAccept = [self] {
                      if (self) self->SendSupportMail("validateData", "");
                    }});
  self->analyticsManager->ReportGenericEvent("BlockedPlayerFromPlaying");
}

void GameInitBehavior::GameLoaderProgressUpdate(float value, const std::string& text) {
  ShowProgress(value, text, false);
}

void GameInitBehavior::UpdateLoadingProgress(float progressValue) {
  // Moves the scene's progress into the upper half before ShowProgress scales it again: 0.4
  // becomes 0.7 and is shown as 0.7 * 0.3 + 0.7 = 0.91. Anything above 0.89 counts as complete.
  ShowProgress(progressValue > 0.89f ? 1.0f : progressValue * 0.5f + 0.5f, "Almost there", true);
}

void GameInitBehavior::ShowProgress(float value, const std::string& text, bool isSceneLoading) {
  loadingText->SetText(text);
  // The game loader fills the first 70 percent and the scene's loading the rest, so one bar serves
  // both: a loader at 0.5 shows as 0.35, and a finished one as 0.7, where the scene's share
  // begins.
  const float shown = isSceneLoading ? value * 0.3f + 0.7f : value * 0.7f;
  // The caption has already been set by now; only the pictures are held back while loading is not
  // to be shown.
  if (shown < progress || !shouldShowLoading) return;
  const auto images = loadingImagesContainer->Children();
  if (images.empty()) return;
  const int last = static_cast<int>(images.size()) - 1;
  // With five pictures the last index is 4, so 0.35 gives 1.4, rounded down to 1: the first two
  // are lit. The clamp keeps values outside 0 to 1 within the list.
  const int index = std::clamp(static_cast<int>(std::floor(shown * static_cast<float>(last))), 0, last);
  // Pictures are lit from the first up to the index, so if this one is lit, those before it are
  // too.
  if (images.at(index)->IsActiveSelf()) return;
  for (int i = 0; i <= index; ++i) images.at(i)->SetActive(true);
}

void GameInitBehavior::SendEmail() {
  StartRoutine(SendEmailWhenReady());
  // Disabled after the first press, so one request is prepared even if the player taps again while
  // waiting.
  supportButton->SetInteractable(false);
  supportButton->SetText("Preparing...");
}

Task<> GameInitBehavior::SendEmailWhenReady() {
  // The mail uploads the save file, so it waits for one to exist. When the time runs out it is
  // sent all the same, as the start-up log is still worth having.
  co_await WaitUntilWithTimeout([] { return DataLoader::HasLocalSavedData(); }, SUPPORT_MAIL_WAIT_SECONDS);
  SendSupportMail("initSupportButton", "");
}

void GameInitBehavior::SendSupportMail(std::string source, std::string topData) {
  supportMail->SendSupportEmail({.source = std::move(source),
                                 .subject = SUPPORT_SUBJECT,
                                 .topData = std::move(topData),
                                 .bottomData = CustomGameLogManager::GetStartupLog(),
                                 .shouldUploadSaveFile = true});
}

void GameInitBehavior::HandleBlockedGame() {
  shouldShowLoading = false;
  // The start-up stops here with saving off, as at the version gate, so this run cannot overwrite the newer save.
  dataSaver->SetEnabledSaving(false);
  saveOnQuit->allowSaveOnQuit = false;
  // The continuing run is held in a task of its own, so it is stopped explicitly beside the
  // started routines; otherwise it could go on and load a scene behind the dialog.
  StopAllRoutines();
  continuing.Stop();
  OpenDialog({.characterId = ADVISOR,
              .text = GameConsts::System::SYSTEM_BLOCK_MESSAGE,
              .acceptText = "Update",
              .dismissible = false,
              .onAccept = [this] { OpenStore(); }});
  analyticsManager->ReportGenericEvent("BlockPlayerFirebaseError");
}

void GameInitBehavior::OpenStore() {
  // The address can be set in the settings; the constant serves only when they have none.
  ProjectServicesLocator::Locate<IDesktop>().OpenUrl(Settings::GetString("storeUrl", DEFAULT_STORE_URL));
}

// Returns an empty pointer when no alert service is registered. The message then goes to the log
// alone, so callers must test the result before using it.
Weak<IStartupAlert> GameInitBehavior::OpenDialog(StartupAlertContent content) {
  auto* alerts = ProjectServicesLocator::TryLocate<IStartupAlerts>();
  if (!alerts) {
    VortisanLogger::LogWarning("The start-up cannot show its message: " + content.text);
    return {};
  }
  return alerts->Open(std::move(content));
}

}  // namespace velmora
