/*
 * Fetches a permanent board and feeds its rows into the general leaderboard one at a time.
 * Construction starts the first fetch without waiting for it, so the board can exist before it has
 * rows; RefreshLeaderboard hands each answer to TakeRows.
 */
#include "game/arena/leagues/lifetime_leaderboard.h"

#include "core/log/vortisan_logger.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/backend/i_firebase_manager.h"

namespace velmora {

LifetimeLeaderboard::LifetimeLeaderboard(std::string boardName) : name(std::move(boardName)) {
  (void)RefreshLeaderboard();
}

std::string LifetimeLeaderboard::DisplayName() const {
  if (name == LEADERBOARD_ID_POWER) return "Power";
  // An empty arena name means that the board's name belongs to no arena, which leads to the logged
  // fallback title.
  if (std::string arena = ArenaLeague::ArenaDisplayNameFromArenaID(name); !arena.empty()) return arena;
  VortisanLogger::LogError("Unknown leaderboard name");
  return "Leaderboard";
}

Task<> LifetimeLeaderboard::RefreshLeaderboard() {
  if (!backend) co_return;
  const StaticLeaderboard board = co_await backend->GetStaticLeaderboard(name, ROWS_FETCHED);
  TakeRows(board.top, board.personal);
}

void LifetimeLeaderboard::TakeRows(const std::vector<ArenaScoreData>& top, const ArenaScoreData& personal) {
  for (const ArenaScoreData& row : top) (void)LeaderboardUpdated(GroupId(), row);
  // A player who has no entry yet comes back without a user; as a row, each fetch would add another "Empty".
  if (!personal.userId.empty()) (void)LeaderboardUpdated(GroupId(), personal);
}

Task<Ref<ILeaderboardRanker>> LifetimeLeaderboard::GetRanker(std::string id) {
  // Callers must expect null when there is no arena manager.
  if (!arena) co_return nullptr;
  co_return arena->GetPlayer(id);
}

}  // namespace velmora
