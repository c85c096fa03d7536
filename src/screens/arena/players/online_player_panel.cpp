/*
 * Fills a panel with the owner of a mine and keeps it current. LoadOwner resolves the owner to a
 * player and to a row of the league's board, listens to them, and ends in UpdatePlayerDetails,
 * which redraws from the stored references; the events lead to that same redraw. When the board
 * has no row for the owner, a routine asks the backend and then runs LoadOwner again. The
 * countdown takes its seconds from StatusSeconds, which also picks the icon beside it.
 */
#include "screens/arena/players/online_player_panel.h"

#include "core/async/waits.h"
#include "core/di/project_services_locator.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/arena/leagues/leaderboard_record.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/backend/i_leaderboards_backend.h"
#include "game/backend/i_sign_in_backend.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/progress/mines/mine.h"
#include "game/session/i_game_flow.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

void OnlinePlayerPanelVisuals::Bind(Binder& b) {
  b("loadingSpinner", loadingSpinner);
  b("playerName", playerName);
  b.Optional("playerGuildName", playerGuildName);
  b.Optional("playerGuildPlate", playerGuildPlate);
  b.Optional("playerRank", playerRank);
  b("background", background);
  b("selfBG", selfBG);
  b("regularBG", regularBG);
  b("statusContainer", statusContainer);
  b("statusImage", statusImage);
  b("lockedIcon", lockedIcon);
  b("protectedIcon", protectedIcon);
  b.Optional("playerActivityStatus", playerActivityStatus);
  b("timerVisuals", timerVisuals);
}

void OnlinePlayerPanelVisuals::OnEnabled() {
  Component::OnEnabled();
  if (backend) UntilDisabled().Add(signIn->OnFirebaseDBOnlineStatusChanged, [this](bool) { UpdatePlayerDetails(); });
  if (internetConnection)
    UntilDisabled().Add(internetConnection->onInternetConnectionChanged, [this] { UpdatePlayerDetails(); });
}

// The league and the mine are kept, but the player and the row come back only through LoadOwner.
void OnlinePlayerPanelVisuals::OnDisabled() {
  score = nullptr;
  player = nullptr;
  Component::OnDisabled();
}

void OnlinePlayerPanelVisuals::LoadOwner(const Ref<ArenaLeague>& newLeague, const Ref<Mine>& newMine) {
  // The old subscriptions end first; a second call for the same mine would otherwise make each
  // change redraw the panel twice.
  heardOfOwner.End();
  score = nullptr;
  player = nullptr;
  league = newLeague;
  mine = newMine;
  heardOfOwner.Add(mine->onStatusChanged, [this] { UpdatePlayerDetails(); });
  heardOfOwner.Add(mine->onOnlineRelatedDataChanged, [this] { UpdatePlayerDetails(); });
  timerVisuals->SetRefreshMethod([this] { return StatusSeconds(); }, false);
  if (gameFlow && gameFlow->AllowOnlineInteractions()) {
    const std::string ownerId = mine->GetOwnerId();
    if (ArenaPlayer::IsUserIdValid(ownerId)) {
      if (auto* arena = ProjectServicesLocator::TryLocate<ArenaManager>()) player = arena->GetPlayer(ownerId);
      if (player) heardOfOwner.Add(player->onPlayerDetailsUpdated, [this] { UpdatePlayerDetails(); });
    }
    if (league && player) {
      for (const Ref<LeaderboardRecord>& row : league->currentScores) {
        if (row->Ranker() != player) continue;
        score = row;
        heardOfOwner.Add(score->onScoreUpdated, [this] { UpdatePlayerDetails(); });
        break;
      }
      // The group's board is read when the league is joined, so one who joined the group since has no row in it.
      if (!score && backend && league->IsDataValid() && rankAskedFor != ownerId) {
        // Noted before the routine starts, because LoadOwnersRank calls LoadOwner again: if the
        // row is still missing then, the equal id stops an endless round of requests. Only the
        // last id is kept, so owners A, B and A, all without a row, make three requests.
        rankAskedFor = ownerId;
        StartRoutine(LoadOwnersRank(league, mine, ownerId));
      }
    }
  }
  UpdatePlayerDetails();
}

// The arguments are held by value, so after the waits they still tell what was asked for, whatever
// the panel shows by then.
Task<> OnlinePlayerPanelVisuals::LoadOwnersRank(Ref<ArenaLeague> shownLeague, Ref<Mine> shownMine,
                                                std::string ownerId) {
  co_await backend->LoadLeagueMemberScore(*shownLeague, ownerId);
  // The league takes the row in as the score event comes.
  co_await NextFrame();
  // A late answer counts only if the panel still shows this league and mine and the mine has not
  // changed hands. LoadOwner then searches the board afresh.
  if (league == shownLeague && mine == shownMine && mine->GetOwnerId() == ownerId) LoadOwner(league, mine);
}

void OnlinePlayerPanelVisuals::UpdatePlayerDetails() {
  if (!playerName || !Object().IsActive()) return;
  // The parts that depend on the owner are hidden first, and only the branch that needs them shows
  // them again, so nothing of the former owner lingers.
  statusContainer->SetActive(false);
  if (playerRank) playerRank->Object().SetActive(false);
  ShowGuild(false);
  background->SetSprite(regularBG);
  const bool isOwnMine = mine && mine->IsPlayerOwned();
  // The order matters: being offline goes before a pending update, and that before an empty mine.
  // A valid owner id whose player is not resolved yet is not "Empty"; with a league it reaches the
  // last branch, where the spinner turns.
  if (!gameFlow || !gameFlow->AllowOnlineInteractions()) {
    playerName->SetText("Disconnected...");
    loadingSpinner->SetActive(false);
  } else if (mine && mine->waitingForOnlineUpdates) {
    playerName->SetText("Loading...");
    loadingSpinner->SetActive(true);
  } else if (!player && (!mine || !ArenaPlayer::IsUserIdValid(mine->GetOwnerId()))) {
    playerName->SetText("Empty");
    loadingSpinner->SetActive(false);
  } else if (league) {
    background->SetSprite(isOwnMine ? selfBG : regularBG);
    loadingSpinner->SetActive(!player && mine && !mine->waitingForOnlineUpdates);
    if (player) ShowOwner(isOwnMine);
    statusContainer->SetActive(mine && (mine->SecondsToRemoveLock() > 0 || mine->SecondsToEndProtection() > 0));
  }
  // Has to follow ShowOwner, which sets this alpha from the online status; on the player's own
  // mine the mark stays invisible.
  if (isOwnMine && playerActivityStatus) playerActivityStatus->SetAlpha(0);
}

void OnlinePlayerPanelVisuals::ShowGuild(bool shown) {
  if (playerGuildName) playerGuildName->Object().SetActive(shown);
  if (playerGuildPlate) playerGuildPlate->SetActive(shown);
}

void OnlinePlayerPanelVisuals::ShowOwner(bool isOwnMine) {
  playerName->SetText(player->DisplayName());
  playerName->SetColor(player->isBlocked ? NAME_BLOCKED : NAME_NORMAL);
  // The tag needs the guild's data as well as the membership; until both are there, the hiding
  // done by the redraw stands.
  if (playerGuildName && player->HasGuild() && player->guildItemData) {
    ShowGuild(true);
    playerGuildName->SetText("[" + player->guildItemData->DisplayName() + "]");
    playerGuildName->SetColor(isOwnMine ? GUILD_SELF : GUILD_OTHER);
  }
  if (playerRank && score) {
    playerRank->Object().SetActive(true);
    playerRank->SetText("#" + std::to_string(score->ScoreData().rank));
  }
  if (playerActivityStatus) {
    switch (player->OnlineStatus()) {
      case OnlineStatusType::Online:
        playerActivityStatus->SetAlpha(1);
        break;
      case OnlineStatusType::RecentlyOnline:
        playerActivityStatus->SetAlpha(0.75f);
        break;
      case OnlineStatusType::Offline:
        break;
    }
  }
}

// The lock goes before the protection: with 40 seconds of lock and 90 of protection this returns
// 40 under the locked icon, and once the lock is at 0 it returns what is left of the protection.
// With neither, it hides the status and returns 0.
int64_t OnlinePlayerPanelVisuals::StatusSeconds() {
  if (mine && player) {
    if (const int32_t lock = mine->SecondsToRemoveLock(); lock > 0) {
      statusImage->SetSprite(lockedIcon);
      return lock;
    }
    if (const int32_t protection = mine->SecondsToEndProtection(); protection > 0) {
      statusImage->SetSprite(protectedIcon);
      return protection;
    }
  }
  statusContainer->SetActive(false);
  return 0;
}

}  // namespace velmora
