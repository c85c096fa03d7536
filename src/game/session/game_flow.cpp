/*
 * Brings the local player into being, from the save or as a new game, and does the work due on
 * each frame. `Init` chooses between `LoadGame` and `CreateNewGame`; both hand the record to the
 * saved data provider and then call `Adopt`, which swaps the player in and moves the event
 * handlers over. The play session starts only after that. `RestartGame` runs the same `Init`
 * again, so the steps on that path must also work with a previous player in place.
 */
#include "game/session/game_flow.h"

#include "core/async/frame_loop.h"
#include "core/build_info.h"
#include "core/text/version.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_manager.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/backend/i_firebase_manager.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/progression/hero_points_cost_config.h"
#include "game/data/remote/i_remote_config_manager.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/maps/overworld/waypoints_data.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/player/saved_data_provider.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/quest_data.h"
#include "game/progress/quests/quest_progress.h"
#include "game/save/file/save_files.h"
#include "game/save/file/save_value_checks.h"
#include "game/save/player_data.h"
#include "game/save/player_save_data.h"
#include "game/save/quests/player_daily_data.h"
#include "game/services/ads/i_ads_manager.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/services/notifications/i_device_notifications_helper.h"
#include "game/session/i_session_screens.h"
#include "game/session/saving/game_data_manager.h"
#include "game/social/inbox/player_messages_manager.h"

namespace velmora {
namespace {

constexpr int64_t FRAMES_PER_TIMER_UPDATE = 3;
// At 60 frames a second this comes to one check in 20 seconds.
constexpr int64_t FRAMES_PER_CONNECTION_CHECK = 1200;

const EnergyConfiguration& Energy() { return DataLoader::GameEconomyData().energyConfigurationDataHolder.Data(); }

}  // namespace

void GameFlow::Initialize() {
  // Noted before the handler is attached, so that the first backend update already finds an id to
  // compare with.
  knownUserId = UserId();
  firebaseManager->OnFirebaseStateUpdated.Add(this, &GameFlow::HandleBackendState);
}

void GameFlow::Tick() {
  const FrameLoop& loop = FrameLoop::Current();
  const int64_t frame = loop.FrameCount();
  // Also as each second begins, so that a countdown ticks on time however far apart frames are on a still screen;
  // and there, with the ambient loops, at their moments only: the loop wakes for those, and a countdown that changed
  // between two would keep it awake.
  const int64_t second = ToTimestamp(time->Now()) / 1000;
  // For example, frame 7 is no multiple of 3, yet it updates the timers if the clock has moved
  // from second 99 to 100 since the last update.
  if (loop.IsAmbientTick() && (frame % FRAMES_PER_TIMER_UPDATE == 0 || second != timerSecond)) {
    timerSecond = second;
    onPerformTimerUpdate();
  }
  if (frame % FRAMES_PER_CONNECTION_CHECK == 0) internet->RefreshConnectionStatusIfNeeded();
  SaveIfDue();
}

void GameFlow::Init() {
  // Named so that it lives until `Init` returns: loading, creating and the session start all run
  // under this context.
  const ScopedViewingContext context(PlayerViewingContext::DEFAULT_HEAL, PlayerViewingContextSource::GameFlowInit);
  const Ref<PlayerSaveData> savedData = DataLoader::LoadPlayerData();
  // The null check has to come first, as the version check dereferences the save. A missing save
  // and one of an invalid version both lead to a new game.
  if (savedData && PlayerSaveData::IsSavedDataVersionValid(*savedData, "init")) {
    LoadGame(savedData);
  } else {
    CreateNewGame();
  }
  HandleSessionStart();
  // Set last, so that on the first run it turns true only with a player in place and the session
  // started. `RestartGame` does not clear it.
  initialized = true;
}

void GameFlow::LoadGame(const Ref<PlayerSaveData>& savedData) {
  // Migration comes first, so the value checks see the current layout, and the player is built
  // from the record only after both.
  savedData->PerformDataMigrationsIfNeeded(Energy());
  SaveValueChecks::CheckLoadedSave(*savedData, time->Now());
  savedDataProvider->Set(savedData);
  Adopt(MakeRef<Player>(savedData));
  // A save without heroes was left before one was chosen, so there is nothing to pick up.
  if (DidGameBegin()) PickUpWhereLeftOff();
}

void GameFlow::CreateNewGame() {
  analytics->RefreshUserIDS();
  const auto player = MakeRef<Player>();
  player->SetPlayerState(PlayerStates::Init);
  player->Data().armySizeCapData.cap = DataLoader::GameEconomyData().armyCapData.initialArmyCap;
  player->SavedData()->InitPlayerEnergy(Energy());
  // The name's hero is drawn now whether the id is known or not, so that a game made offline plays on as one made
  // online; without an id, the hero waits for it.
  if (UserId() != LOCAL_USER_ID) {
    player->SetName(ArenaManager::GenerateUserName(UserId()));
  } else {
    player->waitingNameHero = ArenaManager::PickNameHero();
  }
  // The provider gets the record before `Adopt`, so that listeners to `onPlayerReplaced` find the
  // new one there.
  savedDataProvider->Set(player->SavedData());
  Adopt(player);
  player->RandomAreasManager();
  player->DetachedRandomAreasManager();
  analytics->ReportGameStart();
  IncrementDaysPlaying();
}

void GameFlow::SetLocalPlayer(Ref<Player> player) {
  savedDataProvider->Set(player->SavedData());
  Adopt(std::move(player));
}

void GameFlow::Adopt(Ref<Player> player) {
  // `previous` keeps the old player alive until its handlers are removed below.
  const Ref<Player> previous = std::exchange(localPlayer, std::move(player));
  localPlayer->userId = UserId();
  // An account that signed in before the save was loaded never sees the change of account that hands the mines on.
  if (localPlayer->userId != LOCAL_USER_ID) HandOverMines(LOCAL_USER_ID, localPlayer->userId);
  localPlayer->onPlayerStateChanged.Add(this, &GameFlow::CheckAllQuestUpdates);
  localPlayer->onNewKnownCharacter.Add(this, &GameFlow::PlayerNewKnownCharacter);
  adsManager->LoadPlacementData(localPlayer->SavedData()->playerData);
  // The first player of a run replaces nobody, so there are no handlers to remove and nothing to
  // announce.
  if (!previous) return;
  // Without this, an old player still held elsewhere would go on setting off quest checks on the
  // new one.
  previous->onPlayerStateChanged.Remove(this, &GameFlow::CheckAllQuestUpdates);
  previous->onNewKnownCharacter.Remove(this, &GameFlow::PlayerNewKnownCharacter);
  // Comes last, so that listeners see the new player with its id, handlers and advert data set.
  onPlayerReplaced(*localPlayer);
}

void GameFlow::PickUpWhereLeftOff() {
  Player& player = *localPlayer;
  player.ValidateData(*heroPointsCostConfig);
  AddInboxMessages();
  player.RandomAreasManager();
  player.DetachedRandomAreasManager();
  GoldSystem::RefreshTavernDataIfNeeded(player);

  if (const Ref<QuestData> quest = player.ActiveQuest()) {
    const Ref<QuestProgress> progress = player.GetQuestProgress(quest->questID);
    // An active quest whose progress is missing or no longer active is dropped, so that the player
    // does not resume it.
    if (!progress || !progress->IsActive()) player.SetActiveQuest(nullptr);
  }
  // Training and healing are not resumed midway: training falls back to the barracks, while
  // healing is completed at once and leaves the player at the inn.
  if (player.PlayerState() == PlayerStates::Training) {
    player.SetPlayerState(PlayerStates::Barracks);
  } else if (player.PlayerState() == PlayerStates::Healing) {
    player.HealParty();
    player.SetPlayerState(PlayerStates::Inn);
  }
}

void GameFlow::AddInboxMessages() {
  PlayerData& data = localPlayer->Data();
  const WelcomeBackData& welcomeBack = DataLoader::GameEconomyData().welcomeBackData;
  // Both spans must have passed. With a threshold of 7 days and a reward once per 30, a player
  // away for 8 days who was rewarded 20 days ago gets nothing.
  if (localPlayer->DaysSinceSave() >= welcomeBack.thresholdInDays &&
      localPlayer->DaysSinceWelcomeBackReward() >= welcomeBack.oncePerDays) {
    localPlayer->MessagesManager().AddWelcomeBackMessage(welcomeBack);
    // The time is stamped and a save requested along with the message, so that the next load
    // counts from this reward.
    data.lastWelcomeBackRewardTime = ToTimestamp(time->Now());
    RequestSaveGame();
    analytics->ReportGenericEvent("WelcomeBackMsg");
  }
  // Compared as versions because, as text, "1.10" would sort before "1.9". A save from this
  // version or a newer one adds no message.
  if (Version::TryParse(localPlayer->SavedData()->version) < Version::Parse(BuildInfo::APP_VERSION)) {
    localPlayer->MessagesManager().AddWhatsNewMessage();
  }
}

void GameFlow::SetSelectedHero(const Ref<Character>& hero) {
  // A party that already has heroes means a game is under way, so the chosen hero starts in a
  // fresh one. `localPlayer` is another object from here on.
  if (!localPlayer->Party().empty()) CreateNewGame();
  localPlayer->AddCharacterToPlayer(hero, -1, true, true);
  analytics->ReportRecruit(*hero, "New Game");
  localPlayer->SetOverworldLocation(DataLoader::WaypointById(GAME_START_WAYPOINT_ID)->location);
  // Puts the daily update just in the past, so that it is already due when the quest list is
  // refreshed on the next line.
  localPlayer->Data().dailyData->nextUpdateTime = ToTimestamp(time->Now() - TimeSpan::FromTicks(1));
  localPlayer->SideQuestManager().RefreshQuestListIfNeeded();
  RequestSaveGame();

  // The hero, location and quests are set before the state changes, since that change runs
  // `CheckAllQuestUpdates`, and before the home scene loads.
  localPlayer->SetPlayerState(PlayerStates::Overworld);
  screens->LoadHomeScene();
  AskForNotificationsOnGameStart();
}

void GameFlow::AskForNotificationsOnGameStart() {
  if (!remoteConfig->ABTests().ShouldAskForNotificationsOnGameStart() || notifications->DidAskUserForNotification())
    return;
  notifications->AskUserPermissions();
  // Reports only when the request has left a status behind; the event then carries the answer.
  if (!notifications->DidAskUserForNotification()) return;
  analytics->ReportGenericEvent("PromptedForNotifications", {{"promptedForNotifications", "atGameStart"},
                                                             {"didApprove", notifications->AreNotificationsAllowed()}});
}

void GameFlow::RestartGame(bool shouldDelete, bool shouldLoadSplashScene) {
  // Cleared so that a later request counts as new and raises the event again.
  gameRestartRequested = false;
  gameDataManager->blockPlayerSaves = false;
  // Deleting before `Init` leaves it no save to load, so it starts a new game. Without deletion,
  // the saved game is loaded again.
  if (shouldDelete) DataLoader::DeletePlayerData();
  screens->ClearQueuedNotifications();
  Init();
  if (shouldLoadSplashScene) screens->LoadSplashScene();
}

void GameFlow::SetGameRestartRequested(bool requested) {
  // Raises the event only on the change from false to true: two requests in a row raise it once.
  if (!std::exchange(gameRestartRequested, requested) && requested) onGameRestartRequested();
}

// Also answers false before `Init` has made a player.
bool GameFlow::DidGameBegin() const { return localPlayer && !localPlayer->AllCharacters().empty(); }

void GameFlow::CheckAllQuestUpdates() {
  // A zero location stands for a player not yet placed on the map, whose side quests are left
  // alone.
  if (localPlayer && !localPlayer->GetOverworldLocation().IsZero()) {
    localPlayer->SideQuestManager().RefreshActiveSideQuestProgress();
  }
}

}  // namespace velmora
