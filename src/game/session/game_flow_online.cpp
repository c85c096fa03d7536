/*
 * Keeps the player's identity and the online and guild permissions of the game flow. When the
 * backend turns ready with a user id other than the known one, the new id goes into the local
 * player's record, their mines change owner and a save is requested. The online check and the text
 * that explains a refusal read the same sources, so a new condition in one usually needs a
 * matching answer in the other.
 */
#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/backend/connection/i_internet_connection_manager.h"
#include "game/backend/i_firebase_manager.h"
#include "game/backend/sign_in/sign_in_preferences.h"
#include "game/data/consts/arena_consts.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/game_flow.h"
#include "platform/preferences.h"

namespace velmora {

std::string GameFlow::UserId() const { return Preferences::GetString(SignInPreferences::USER_ID_KEY, LOCAL_USER_ID); }

void GameFlow::HandleBackendState(FirebaseStates state, const std::string&) {
  if (state != FirebaseStates::Ready || UserId() == knownUserId) return;
  // The exchange stores the new id before the call, so the handler finds the old id in its
  // argument and the new one in knownUserId.
  HandleUserIdUpdated(std::exchange(knownUserId, UserId()));
  analytics->RefreshUserIDS();
}

void GameFlow::HandleUserIdUpdated(const std::string& previousId) {
  if (!localPlayer) return;
  HandOverMines(previousId, knownUserId);
  localPlayer->userId = knownUserId;
  auto& history = localPlayer->Data().userIDsHistory;
  if (!Contains(history, knownUserId)) history.push_back(knownUserId);
  RequestSaveGame();
  localPlayer->RefreshMines(false);
}

void GameFlow::HandOverMines(std::string_view previousId, const std::string& account) {
  for (const Ref<Mine>& mine : localPlayer->Mines()) {
    const std::string owner = mine->GetOwnerId();
    // Mines still under the local id move as well, whichever id came before; those of other
    // players keep their owner.
    if (owner == previousId || owner == LOCAL_USER_ID) mine->SetOwner(account, false);
  }
}

bool GameFlow::IsBlockedOnline() const {
  return arenaManager->localArenaPlayer && arenaManager->localArenaPlayer->isBlocked;
}

bool GameFlow::AllowOnlineInteractions() const {
  return arenaManager->IsReady() && internet->IsConnectedToInternet() && firebaseManager->IsDBReady() &&
         GameConsts::ArenaValues::ARENA_ONLINE_STATUS() && !IsBlockedOnline();
}

std::string GameFlow::NoOnlineInteractionsReason() const {
  using namespace GameConsts::ArenaValues;
  if (IsBlockedOnline()) return ARENA_NA_BLOCKED_TEXT;
  if (!ARENA_ONLINE_STATUS()) return ARENA_MAINTAIN_TEXT;
  // With a connection present, what remains is an arena or database that is not ready, hence the
  // general text.
  if (internet->IsConnectedToInternet()) return ARENA_NA_GENERAL_TEXT;
  return ARENA_PLAYER_OFFLINE_TEXT;
}

void GameFlow::SetAllowGuildInteractions(bool allow) {
  if (std::exchange(allowGuildInteractions, allow) == allow) {
    VortisanLogger::LogError(
        "Setting isAllowedGuildInteractions to the same value, are you doing an operation while not allowed?");
  }
  onAllowGuildInteractionsChanged();
}

}  // namespace velmora
