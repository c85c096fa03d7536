/*
 * Keeps the rows of a leaderboard up to date and finds the reward tier for a score. Updates from
 * the backend arrive in `LeaderboardUpdated`, which drops those of other groups, waits for the
 * ranker and then writes the score to the row. All rows are added through `FindOrAddRecord`, which
 * searches by id first and so avoids duplicates.
 */
#include "game/arena/leagues/general_arena_leaderboard.h"

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "core/time/time_provider.h"
#include "game/arena/arena_player.h"
#include "game/arena/i_local_arena_player_provider.h"
#include "game/arena/leagues/leaderboard_record.h"
#include "game/session/i_game_flow.h"

namespace velmora {

GeneralArenaLeaderboard::GeneralArenaLeaderboard() { lastUpdated = time->Now(); }

Ref<LeaderboardRecord> GeneralArenaLeaderboard::LocalPlayerRecord() {
  // The local player may not have arrived from the backend yet. The row is then made without a
  // ranker, and a later call fills it in.
  return FindOrAddRecord(ProjectServicesLocator::Locate<IGameFlow>().UserId(),
                         ProjectServicesLocator::Locate<ILocalArenaPlayerProvider>().LocalArenaPlayer());
}

Ref<LeaderboardRecord> GeneralArenaLeaderboard::FindRecord(const std::string& id) const {
  return Find(currentScores, [&](const auto& record) { return record->ScoreData().userId == id; });
}

Ref<LeaderboardRecord> GeneralArenaLeaderboard::FindOrAddRecord(const std::string& id,
                                                                const Ref<ILeaderboardRanker>& ranker) {
  const Ref<LeaderboardRecord> record = FindRecord(id);
  // The new row has only its id, with score and rank at 0.
  if (!record) return currentScores.emplace_back(MakeRef<LeaderboardRecord>(ranker, ArenaScoreData{id}));
  // A ranker that is already set stays; just a missing one is filled in.
  if (!record->Ranker()) record->SetRanker(ranker);
  return record;
}

Task<> GeneralArenaLeaderboard::LeaderboardUpdated(std::string groupId, ArenaScoreData item) {
  if (groupId != GroupId()) co_return;
  lastUpdated = time->Now();
  // The row is looked up after the wait, not before, since another update may have added it in the
  // meantime.
  const Ref<ILeaderboardRanker> ranker = co_await GetRanker(item.userId);
  FindOrAddRecord(item.userId, ranker)->SetScoreData(item);
}

EarnedRewardTier GeneralArenaLeaderboard::RewardTierForScore(const ArenaScoreData& scoreData) const {
  if (IsDataValid()) return RewardTierForScoreNoDataValidation(scoreData);
  VortisanLogger::LogError("Trying to get a prize tier for an uninitialized league");
  return {};
}

EarnedRewardTier GeneralArenaLeaderboard::RewardTierForScoreNoDataValidation(const ArenaScoreData& scoreData) const {
  const std::vector<RewardTier> tiers = RewardTiers();
  const auto holdsRank = [&](const RewardTier& tier) {
    // Rank 0 means no place yet and must not match a tier. Both bounds are inclusive: a tier from
    // 4 to 10 holds ranks 4 and 10.
    return scoreData.rank != 0 && tier.MinRank() <= scoreData.rank && scoreData.rank <= tier.MaxRank();
  };
  // A score below 1 earns the last tier whatever its rank. Without tiers the index becomes -1, the
  // same as for a rank that no tier holds, and the result is the default with no reward.
  const int32_t index = scoreData.score < 1 ? Count(tiers) - 1 : FindIndex(tiers, holdsRank);
  return index < 0 ? EarnedRewardTier() : EarnedRewardTier{index, tiers[index]};
}

void GeneralArenaLeaderboard::Dispose() {
  // The rows are disposed of but stay in the list.
  for (const Ref<LeaderboardRecord>& record : currentScores) record->Dispose();
}

}  // namespace velmora
