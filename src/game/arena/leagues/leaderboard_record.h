#pragma once

#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "game/arena/leagues/arena_score_data.h"

namespace velmora {

class ILeaderboardRanker;

// A row of a leaderboard: who is ranked, and how.
class LeaderboardRecord : public Tracked {
 public:
  // The ranker may be empty.
  LeaderboardRecord(const Ref<ILeaderboardRanker>& ranker, ArenaScoreData data);

  const Ref<ILeaderboardRanker>& Ranker() const { return ranker; }
  void SetRanker(const Ref<ILeaderboardRanker>& newRanker);
  const ArenaScoreData& ScoreData() const { return scoreData; }
  void SetScoreData(const ArenaScoreData& data);
  // Whether the row has been given a place.
  bool WasInit() const { return scoreData.rank != 0; }

  // Stops passing on the ranker's changes.
  void Dispose();

  // The score or the ranker's details have changed.
  Event<> onScoreUpdated;

 private:
  void NotifyUpdateIfNeeded() const { onScoreUpdated(); }

  Ref<ILeaderboardRanker> ranker;
  ArenaScoreData scoreData;
};

}  // namespace velmora
