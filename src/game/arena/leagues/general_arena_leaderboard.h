#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "core/time/date_time.h"
#include "game/arena/leagues/arena_score_data.h"
#include "game/arena/leagues/reward_tier.h"

namespace velmora {

class ILeaderboardRanker;
class ITimeProvider;
class LeaderboardRecord;

// Whether a row stands in the zone of promotion or of relegation.
VELMORA_ENUM(ArenaLeaderboardRankingTypes, None = 0, Up = 1, Down = 2);

// The reward tier that a row earns; by default none.
struct EarnedRewardTier {
  int32_t index = -1;
  RewardTier tier;
};

// A ranked list that is fed by the backend. Rows stay in the order they arrived in, and ranks come with the scores.
class GeneralArenaLeaderboard : public Tracked {
 public:
  virtual std::string LeaderboardName() const = 0;
  virtual std::string DisplayName() const = 0;
  // The group whose updates this board takes; empty for a board without groups.
  virtual std::string GroupId() const = 0;
  // The sprite beside each score; empty for none.
  virtual std::string ScoreIcon() const = 0;
  virtual bool IsRankingEnabled() const { return false; }
  virtual ArenaLeaderboardRankingTypes RankingTypeForRank(const ArenaScoreData&) const {
    return ArenaLeaderboardRankingTypes::None;
  }
  virtual bool IsDataValid() const { return true; }
  virtual std::vector<RewardTier> RewardTiers() const = 0;
  virtual Task<Ref<ILeaderboardRanker>> GetRanker(std::string id) = 0;

  // Never empty: a board that has not heard of the local player gets an unranked row for them.
  virtual Ref<LeaderboardRecord> LocalPlayerRecord();
  // Takes a score that the backend sent for that group.
  Task<> LeaderboardUpdated(std::string groupId, ArenaScoreData item);

  EarnedRewardTier RewardTierForScore(const ArenaScoreData& scoreData) const;
  EarnedRewardTier RewardTierForScoreNoDataValidation(const ArenaScoreData& scoreData) const;

  void Dispose();

  DateTime lastUpdated;
  // At most one row for each ranker. Screens may sort it.
  std::vector<Ref<LeaderboardRecord>> currentScores;

 protected:
  GeneralArenaLeaderboard();

  // The row of that player or guild, if any.
  Ref<LeaderboardRecord> FindRecord(const std::string& id) const;
  // A row that is added has no place yet.
  Ref<LeaderboardRecord> FindOrAddRecord(const std::string& id, const Ref<ILeaderboardRanker>& ranker);

  Inject<ITimeProvider> time;
};

}  // namespace velmora
