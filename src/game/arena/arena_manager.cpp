/*
 * Brings the local player online and keeps their arena record, leagues, guild and sales in step
 * with the backend. Init subscribes once and adopts the local player; when the backend is ready,
 * GetCurrentPlayer merges the server's record into the local one and goes on to SignIn. That
 * checks the clock, logs in again if the last login is old, and then refreshes the party and the
 * sales. A replaced player is let go of and the new one adopted the same way, so the coroutines
 * must allow for a different player after a wait.
 */
#include "game/arena/arena_manager.h"

#include "core/di/project_services_locator.h"
#include "core/log/error_report_wrapper.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_player.h"
#include "game/arena/i_arena_screens.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/backend/i_firebase_manager.h"
#include "game/backend/i_global_character_statuses_backend_service.h"
#include "game/data/consts/arena_consts.h"
#include "game/guilds/guilds_manager.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/player/player.h"
#include "game/save/player_save_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/services/notifications/i_player_notices.h"
#include "game/session/i_game_flow.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/sales/player_sales_manager.h"

namespace velmora {
namespace {

namespace ArenaValues = GameConsts::ArenaValues;
using Source = PlayerViewingContextSource;

constexpr TimeSpan MAX_CLOCK_ERROR = TimeSpan::FromHours(4);
// Counted from the last sales that were loaded, not from the last attempt.
constexpr TimeSpan SALES_REFRESH_INTERVAL = TimeSpan::FromMinutes(15);

// The gap is the same whichever side is ahead: 1,000 against 61,000 milliseconds is one minute,
// and so is the reverse. Subtracting as doubles keeps extreme timestamps from overflowing.
TimeSpan Distance(int64_t timestamp, DateTime now) {
  return TimeSpan::FromMilliseconds(std::abs(static_cast<double>(ToTimestamp(now)) - static_cast<double>(timestamp)));
}

}  // namespace

ArenaManager::ArenaManager() : guildsManager(MakeRef<GuildsManager>()) {}

ArenaManager& ArenaManager::Instance() { return ProjectServicesLocator::Locate<ArenaManager>(); }

void ArenaManager::Init() {
  SubscribeToBackend();
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &ArenaManager::OnLocalPlayerReplaced);
  AdoptLocalPlayer();
}

void ArenaManager::SubscribeToBackend() {
  backend->OnFriendUpdated.Add(this, &ArenaManager::FriendUpdate);
  backend->OnArenaPlayerUpdated.Add(this, &ArenaManager::PlayerUpdated);
  backend->OnFirebaseStateUpdated.Add(this, &ArenaManager::OnFirebaseStateChangedHandler);
  backend->OnArenaMessageReceived.Add(this, &ArenaManager::MessageReceived);
  backend->OnOnlineTileChanged.Add(this, &ArenaManager::OnlineTileUpdatedHandler);
  backend->OnOnlineTileLost.Add(this, &ArenaManager::OnlineTileLostHandler);
  internet->onInternetConnectionChanged.Add(this, &ArenaManager::InternetConnectionChanged);
}

void ArenaManager::AdoptLocalPlayer() {
  {
    // The context covers the making of the record and ends with this block.
    const ScopedViewingContext context(*viewingContexts, {}, Source::ArenaManagerInit);
    localArenaPlayer = MakeRef<ArenaExtendedPlayer>(LocalPlayer());
  }
  localArenaPlayer->onPlayerGuildChanged.Add(this, &ArenaManager::HandleLocalPlayerGuildChanged);
  analytics->UpdatePlayerGuild(localArenaPlayer->GuildId());
  // The backend may have become ready before this player was adopted, and would not announce it
  // again, so its present state is handled as if it had just changed.
  OnFirebaseStateChangedHandler(backend->Status(), backend->UserId());
  LoadLocalLeagues();
}

void ArenaManager::OnLocalPlayerReplaced() {
  // Needs the guild of the old record, so it comes before AdoptLocalPlayer puts a new record in
  // its place.
  HandleLocalPlayerGuildTracking({}, localArenaPlayer->GuildId());
  localArenaPlayer->onPlayerGuildChanged.RemoveAll(this);
  // They went with the old save, and stay on the backend for the new one.
  markAsReadMessages.clear();
  // The new player's sales need not wait out the old one's interval.
  lastSalesRefreshTime = {};
  DropLeagues();
  AdoptLocalPlayer();
  onLocalPlayerUpdated();
}

void ArenaManager::Dispose() {
  // This ends every subscription, and every callback that is still with the backend.
  Expire();
  DropLeagues();
}

bool ArenaManager::IsReady() const {
  return allowBackendLogin && LocalPlayer() && localArenaPlayer && localArenaPlayer->IsValidPlayer();
}

Ref<Player> ArenaManager::LocalPlayer() const { return localPlayerProvider->LocalPlayer(); }

Ref<ArenaPlayer> ArenaManager::LocalArenaPlayer() const { return localArenaPlayer; }

void ArenaManager::OnFirebaseStateChangedHandler(FirebaseStates state, const std::string&) {
  if (state != FirebaseStates::Ready) return;
  HandleLocalPlayerGuildTracking(localArenaPlayer->GuildId(), {});
  GetCurrentPlayer();
}

Task<> ArenaManager::GetCurrentPlayer() {
  if (!allowBackendLogin) co_return;
  const Ref<Player> player = LocalPlayer();
  const Ref<ArenaExtendedPlayer> record = co_await backend->GetCurrentPlayer();
  // If the save was replaced during the wait, this record belongs to the former player and must
  // not be merged into the new one. Without a record there is no sign-in from here either.
  if (!record || player != LocalPlayer()) co_return;
  if (record->isBlocked) ErrorReportWrapper::StopCapturingExceptions();
  // A record that the server has only just made, for a new account, knows neither the name nor the power.
  const bool isNewRecord = record->name.empty() || record->name == ArenaPlayer::UNKNOWN_NAME;
  {
    const ScopedViewingContext context(Source::ArenaManagerGetCurrentPlayer, PushMode::PushIgnoringLock);
    // A game that started before the sign-in learns its id only now, and takes its name from it and the hero drawn as
    // it was made. Naming it draws none of the game's dice, whose draws the sign-in may fall between, even mid-battle.
    if (!localArenaPlayer->IsValidPlayer()) localArenaPlayer->userId = record->userId;
    // The name is made from the user id, which must therefore be set by now. The waiting hero is
    // emptied as it is used.
    if (player->Name().empty()) {
      player->SetName(UserName(std::exchange(player->waitingNameHero, {}), localArenaPlayer->userId));
    }
    localArenaPlayer->UpdateWithPlayer(player);
    // Takes both guild ids before the merge below can change the local one.
    HandleLocalPlayerGuildTracking(record->GuildId(), localArenaPlayer->GuildId());
    localArenaPlayer->UpdateFromArenaPlayer(*record);
    // The merge has just laid an unnamed record over the local values, so they are put back and
    // saved to the server.
    if (isNewRecord) {
      localArenaPlayer->UpdateWithPlayer(player);
      backend->SaveCurrentPlayer(localArenaPlayer);
    }
  }
  FirebasePlayerIsReady();
  onLocalPlayerUpdated();
}

void ArenaManager::FirebasePlayerIsReady() {
  backend->StartListeningToUpdates();
  // Not awaited: the inbox is listened to while the sign-in may still be under way.
  LoginToFirebase();
  ListenToPlayersInInbox();
}

void ArenaManager::InternetConnectionChanged() {
  if (const Ref<Player> player = LocalPlayer()) player->RefreshMines(/*didStatusChange=*/false);
  // Runs on a lost connection as on a regained one; the age of the last login, checked in SignIn,
  // keeps a flickering one from logging in each time.
  LoginToFirebase();
}

void ArenaManager::LoginToFirebase(std::function<void()> onComplete) { SignIn(LocalPlayer(), std::move(onComplete)); }

// `onComplete` runs only if the sign-in gets to its end: not when logins are off, the clock is
// refused, there is no player or the game is quitting. A failed or skipped login does not prevent
// it.
Task<> ArenaManager::SignIn(Ref<Player> player, std::function<void()> onComplete) {
  if (!allowBackendLogin) co_return;
  const int64_t serverNow = co_await backend->GetServerTime();
  // With the server at 12:00, a local clock at 15:59 passes and one at 16:01 is blocked, as is one
  // at 07:59.
  if (Distance(serverNow, time->Now()) > MAX_CLOCK_ERROR) {
    screens->BlockPlayerFromPlaying(ArenaValues::ARENA_CLOCK_MANIPULATION_TEXT);
    co_return;
  }
  if (!player) co_return;

  LoginResult login;
  // The distance has no sign, so a last login that lies far enough in the future also leads to a
  // new one.
  if (Distance(player->lastLogin, time->Now()) >= TimeSpan::FromMinutes(ArenaValues::MINUTES_TO_REAUTH)) {
    login = co_await LoginInternal(player);
  }
  if (gameFlow->IsQuitting()) co_return;
  // A failed login leaves the old time, so that the next sign-in tries again.
  if (login.success) player->lastLogin = ToTimestamp(time->Now());
  {
    const ScopedViewingContext context(Source::ArenaManagerLoginToFirebase, PushMode::PushIgnoringLock);
    UpdateOnlineParty();
  }
  if (login.isBetaUpgrade) ForfeitRunningLeagues();
  RefreshSalesIfNeeded();

  // A refusal is dealt with as a changed clock, and the sign-in still completes.
  if (!co_await backend->ValidateData()) PlayerSaveData::HandlePlayerClockChanged(*player);
  if (onComplete) onComplete();
}

Task<LoginResult> ArenaManager::LoginInternal(const Ref<Player>& player) {
  // The login's parameters are read from the player in the context of the login.
  Task<LoginResult> login = [&] {
    const ScopedViewingContext context(Source::ArenaManagerLoginToFirebaseFromGetServerTime,
                                       PushMode::PushIgnoringLock);
    return backend->Login(player);
  }();
  // Sent without waiting for the login's outcome, which is the caller's to await.
  globalStatusesBackend->UpdateCharacterGlobalStatuses(*player);
  return login;
}

void ArenaManager::ForfeitRunningLeagues() {
  bool didForfeit = false;
  // Walks a copy, since the status events set off below may reach code that changes the cache.
  for (const auto& [type, league] : std::map(arenaLeaguesCache)) {
    if (league->Status() != ArenaLeagueStatus::InProgress) continue;
    // This gives up the mines and tells listeners that the league must be joined again; ClearData
    // then drops the group and looks for a cycle. The alert after the loop is queued once, however
    // many leagues were forfeited.
    league->SetStatus(ArenaLeagueStatus::JoinNeeded);
    league->ClearData(/*shouldRefresh=*/true);
    didForfeit = true;
  }
  if (didForfeit) notices->QueueCharacterAlert(Character::SERGEANT_ID, ArenaValues::ARENA_FORFEIT_TEXT, true);
}

void ArenaManager::RefreshSalesIfNeeded() {
  if (time->Now() - lastSalesRefreshTime <= SALES_REFRESH_INTERVAL) return;
  if (gameFlow->IsQuitting() || !gameFlow->AllowOnlineInteractions()) return;
  LoadLiveSales(backend->GetLiveSales());
}

Task<> ArenaManager::LoadLiveSales(Task<std::optional<std::vector<Ref<LiveSaleData>>>> fetched) {
  const std::optional<std::vector<Ref<LiveSaleData>>> sales = co_await fetched;
  // No value means the fetch failed: the time stays as it was and the next sign-in tries again. An
  // empty list is an answer, which is loaded and starts the interval anew.
  if (!sales || !LocalPlayer()) co_return;
  LocalPlayer()->SalesManager().LoadLiveSales(*sales);
  lastSalesRefreshTime = time->Now();
}

}  // namespace velmora
