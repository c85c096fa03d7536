/*
 * Passes on changes to the ranker's details and to the row's score as one event.
 */
#include "game/arena/leagues/leaderboard_record.h"

#include "game/arena/leagues/i_leaderboard_ranker.h"

namespace velmora {

LeaderboardRecord::LeaderboardRecord(const Ref<ILeaderboardRanker>& ranker, ArenaScoreData data)
    : scoreData(std::move(data)) {
  SetRanker(ranker);
}

void LeaderboardRecord::SetRanker(const Ref<ILeaderboardRanker>& newRanker) {
  if (newRanker == ranker) return;
  // Must come before the assignment, since it unsubscribes from whichever ranker is held; on
  // construction none is held and it does nothing.
  Dispose();
  ranker = newRanker;
  if (ranker) ranker->onPlayerDetailsUpdated.Add(this, &LeaderboardRecord::NotifyUpdateIfNeeded);
}

void LeaderboardRecord::SetScoreData(const ArenaScoreData& data) {
  if (data == scoreData) return;
  scoreData = data;
  onScoreUpdated();
}

void LeaderboardRecord::Dispose() {
  if (ranker) ranker->onPlayerDetailsUpdated.Remove(this, &LeaderboardRecord::NotifyUpdateIfNeeded);
}

}  // namespace velmora
