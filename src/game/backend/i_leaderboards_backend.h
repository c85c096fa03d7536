#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/ownership/event.h"
#include "game/arena/leagues/arena_score_data.h"
#include "game/backend/callbacks.h"

namespace velmora {

class ArenaLeague;
class LiveEvent;
class Tracked;

// The best rows of a global board, each with its rank, and the player's own row, unranked when it is not among them.
struct StaticLeaderboard {
  std::vector<ArenaScoreData> top;
  ArenaScoreData personal;
};

// The backend client's leaderboards. The three loads raise the score events, and belong to their caller: stop the
// task to cancel one.
class ILeaderboardsBackend : public BackendClientCallbacks {
 public:
  virtual ~ILeaderboardsBackend() = default;

  // A failed read throws.
  virtual Task<StaticLeaderboard> GetStaticLeaderboard(std::string leaderboardName, int32_t limitTo) = 0;
  virtual Task<ArenaScoreData> GetPersonalLeaderboardInfo(std::string leaderboardPath, std::string userId) = 0;
  // Whether the whole board was read.
  virtual Task<bool> LoadEventLeaderboard(const LiveEvent& theEvent) = 0;
  virtual Task<> LoadLeagueLeaderboard(const ArenaLeague& league) = 0;
  // One member's row of the league's group, such as one who joined after the group's board was read.
  virtual Task<> LoadLeagueMemberScore(const ArenaLeague& league, std::string memberId) = 0;
  virtual Task<> LoadGuildScore(const LiveEvent& theEvent, const std::string& guildId) = 0;
  // An owner has one callback for a rank, and it ends with the owner. Both are false while the database is closed.
  virtual bool ListenToEventPersonalRank(const LiveEvent& theEvent, const Tracked& owner, IntCallback rankUpdated,
                                         const std::string& userId) = 0;
  virtual bool StopListeningToEventPersonalRank(const LiveEvent& theEvent, const Tracked& owner,
                                                const std::string& userId) = 0;

  Event<const std::string& /*group*/, const ArenaScoreData&> OnPlayerScoreUpdated;
  Event<const std::string& /*group*/, const ArenaScoreData&> OnGuildEventScoreUpdated;
};

}  // namespace velmora
