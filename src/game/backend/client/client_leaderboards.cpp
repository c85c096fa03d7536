/*
 * Reads leaderboards from the database and reports their scores and ranks. Events and arena
 * leagues share one path scheme, so their loaders resolve a path first and then run the same code.
 * Global boards and single lookups are returned to the caller, while group boards, member scores
 * and guild scores go out as events that carry the key of the board. Rank listeners are kept per
 * database path, where several owners can have callbacks.
 */
#include "core/async/waits.h"
#include "core/collections/sort.h"
#include "core/log/vortisan_logger.h"
#include "core/text/string_functions.h"
#include "game/arena/arena_league.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/arena/leagues/arena_score_data.h"
#include "game/backend/client/firebase_manager.h"
#include "game/backend/client/records.h"
#include "game/backend/connection/wait_for_backend.h"
#include "game/backend/contract/server_contract.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/events/live_events_score_utils.h"

namespace velmora {

namespace {

using EntryKeys = ArenaScoreData::Keys;

DatabaseQuery LeaderboardPath(const std::string& board, const std::string& cycle, const std::string& group) {
  return DatabaseQuery(ServerContract::Paths::LEAGUES_CYCLES)
      .Child(board)
      .Child(cycle)
      .Child(ServerContract::Paths::Steps::GROUPS)
      .Child(group);
}

DatabaseQuery LeaderboardPath(const LiveEvent& event) {
  return LeaderboardPath(LiveEventsScoreUtils::EVENT_LEAGUES_NAME, event.data->id, event.data->groupId);
}

DatabaseQuery LeaderboardPath(const ArenaLeague& league) {
  return LeaderboardPath(league.LeagueName(), league.data->cycle->id, league.data->group);
}

DatabaseQuery LeaderboardRankPath(const LiveEvent& event, const std::string& userId) {
  return LeaderboardPath(event).Child(userId).Child(EntryKeys::RANK);
}

ArenaScoreData ReadEntry(const DataSnapshot& entry) {
  // A missing or scalar entry gives a default record rather than an error.
  if (!entry.HasChildren()) return {};
  return {entry.Key(), entry.Child(EntryKeys::SCORE).AsLong().value_or(0),
          BackendRecords::ReadInt(entry.Child(EntryKeys::RANK))};
}

bool IsRankedEntry(const DataSnapshot& entry) {
  return entry.HasChild(EntryKeys::SCORE) && entry.HasChild(EntryKeys::RANK);
}

}  // namespace

Task<StaticLeaderboard> FirebaseManager::GetStaticLeaderboard(std::string leaderboardName, int32_t limitTo) {
  const DatabaseQuery board = DatabaseQuery(ServerContract::Paths::LEADERBOARDS_GLOBAL).Child(leaderboardName);
  // The database sorts ascending, so the highest scores are the last ones; the sort below turns
  // them round.
  const DataSnapshot best = co_await database->Get(board.OrderByChild(EntryKeys::SCORE).LimitToLast(limitTo));
  std::vector<ArenaScoreData> top;
  for (const DataSnapshot& entry : best.Children()) {
    if (entry.HasChild(EntryKeys::SCORE)) top.push_back(ReadEntry(entry));
  }
  SortByDescending(top, &ArenaScoreData::score);

  std::optional<ArenaScoreData> personal;
  int32_t position = 0;
  for (ArenaScoreData& entry : top) {
    ++position;
    // A rank of 0 is replaced by the position: scores 90, 70 and 50 with rank 0 become 1, 2 and 3.
    // This precedes the copy into `personal`, which must carry the final rank.
    if (entry.rank == 0) entry.rank = position;
    if (entry.userId == userId) personal = entry;
  }
  if (!personal) {
    // Without a user the path would be the board's own, and the whole board would come back as the player.
    personal = userId.empty() ? ArenaScoreData{} : ReadEntry(co_await database->Get(board.Child(userId)));
    // Outside the loaded top the player counts as unranked, even if the entry just read holds a
    // rank.
    personal->rank = ArenaScoreData::UNRANKED;
  }
  co_return StaticLeaderboard{.top = std::move(top), .personal = *personal};
}

Task<ArenaScoreData> FirebaseManager::GetPersonalLeaderboardInfo(std::string leaderboardPath, std::string id) {
  // The path may name the board or the player's entry: for the id "u1" both "b/x" and "b/x/u1"
  // lead to "b/x/u1".
  co_return ReadEntry(co_await database->Get(DatabaseQuery(Replace(leaderboardPath, "/" + id, "")).Child(id)));
}

Task<bool> FirebaseManager::LoadEventLeaderboard(const LiveEvent& theEvent) {
  return LoadEventLeaderboardInternal(LeaderboardPath(theEvent));
}

Task<> FirebaseManager::LoadLeagueLeaderboard(const ArenaLeague& league) {
  return LoadEventLeaderboardInternal(LeaderboardPath(league));
}

Task<> FirebaseManager::LoadLeagueMemberScore(const ArenaLeague& league, std::string memberId) {
  // The path is taken before the wait, and the league, held by reference, is not touched after it.
  const DatabaseQuery group = LeaderboardPath(league);
  const std::optional<DataSnapshot> entry = co_await TryGetValue(group.Child(memberId));
  if (entry && IsRankedEntry(*entry)) OnPlayerScoreUpdated(group.Key(), ReadEntry(*entry));
}

// False means not signed in or a failed read; an empty board still gives true. The path is passed
// by value because the coroutine uses it across frames.
Task<bool> FirebaseManager::LoadEventLeaderboardInternal(DatabaseQuery group) {
  const bool isSignedIn = co_await WaitForBackend([this] { return IsAuthenticated(); });
  if (!isSignedIn) co_return false;
  std::vector<DataSnapshot> entries;
  try {
    entries = (co_await database->Get(group)).Children();
  } catch (const CloudError& error) {
    ErrorReportWrapper::BreadcrumbException("LoadLeagueLeaderboard", error);
    co_return false;
  }
  // Each entry becomes a row on the screen, so a board is spread over frames.
  for (const DataSnapshot& entry : entries) {
    if (IsRankedEntry(entry)) OnPlayerScoreUpdated(group.Key(), ReadEntry(entry));
    // Skipped entries cost a frame as well: 100 entries take 100 frames.
    co_await NextFrame();
  }
  co_return true;
}

Task<> FirebaseManager::LoadGuildScore(const LiveEvent& theEvent, const std::string& guildId) {
  return LoadGuildEntry(LeaderboardPath(theEvent).Child(guildId));
}

Task<> FirebaseManager::LoadGuildEntry(DatabaseQuery place) {
  const std::optional<DataSnapshot> entry = co_await TryGetValue(place);
  // The handlers are checked after the read, as they may have gone while it ran.
  if (!entry || !entry->Exists() || !OnGuildEventScoreUpdated.HasHandlers()) co_return;
  if (entry->HasChildren()) co_return OnGuildEventScoreUpdated(entry->ParentKey(), ReadEntry(*entry));
  VortisanLogger::LogReportedError("Snapshot is not a dictionary", "FirebaseManager.GuildEventScoreUpdated");
}

void FirebaseManager::ListenToPersonalScore(const ArenaLeague& league) {
  database->Listen(LeaderboardPath(league).Child(userId), Kind::Value, this, &FirebaseManager::PersonalScoreUpdated);
}

// Raises the same event as a loaded board, so receivers need no separate handling for live
// changes.
void FirebaseManager::PersonalScoreUpdated(const DatabaseEvent& event) {
  if (event.error) return LogDatabaseError(*event.error);
  if (IsRankedEntry(event.snapshot)) OnPlayerScoreUpdated(event.snapshot.ParentKey(), ReadEntry(event.snapshot));
}

bool FirebaseManager::ListenToEventPersonalRank(const LiveEvent& theEvent, const Tracked& owner,
                                                IntCallback rankUpdated, const std::string& id) {
  // Drops the owner's earlier callback for this rank, so a repeated call does not notify it twice,
  // and ends the call when the database is not ready.
  if (!StopListeningToEventPersonalRank(theEvent, owner, id)) return false;
  const DatabaseQuery rank = LeaderboardRankPath(theEvent, id);
  if (rankUpdated) personalRankPathToAction[rank.Path()].Add(&owner, std::move(rankUpdated));
  database->Listen(rank, Kind::Value, this, &FirebaseManager::LeaderboardRankValueChanged);
  return true;
}

bool FirebaseManager::StopListeningToEventPersonalRank(const LiveEvent& theEvent, const Tracked& owner,
                                                       const std::string& id) {
  if (!IsDBReady()) return false;
  const DatabaseQuery rank = LeaderboardRankPath(theEvent, id);
  Event<int32_t>& callbacks = personalRankPathToAction[rank.Path()];
  callbacks.RemoveAll(&owner);
  // Other owners may still follow the same rank, so the listener goes with the last of them.
  if (!callbacks.HasHandlers())
    database->Unlisten(rank, Kind::Value, this, &FirebaseManager::LeaderboardRankValueChanged);
  return true;
}

// The rank listeners share this handler, and the path of the changed value picks the callbacks, so
// it must match the path used at registration.
void FirebaseManager::LeaderboardRankValueChanged(const DatabaseEvent& event) {
  if (!event.error)
    personalRankPathToAction[event.snapshot.Reference().Path()](BackendRecords::ReadInt(event.snapshot));
}

}  // namespace velmora
