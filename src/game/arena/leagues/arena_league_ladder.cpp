/*
 * Answers questions about a league's rules and about who moves up or down its ladder. The answers
 * come from the cycle and its league system, either of which may be absent, so the methods go
 * through `System()` and fall back to a default. `RankingTypeForRank` combines the system's zones
 * with the local player's standing.
 */
#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/arena/arena_league.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/arena/leagues/arena_league_data.h"
#include "game/arena/leagues/leaderboard_record.h"
#include "game/data/consts/arena_consts.h"
#include "game/session/i_game_flow.h"

namespace velmora {

bool ArenaLeague::HasRules() const { return data->cycle && !data->cycle->leagueRules.empty(); }

std::vector<BattleRule> ArenaLeague::ActiveRules() const {
  return data->cycle ? data->cycle->leagueRules : std::vector<BattleRule>();
}

const LeagueSystem* ArenaLeague::System() const { return data->cycle ? data->cycle->leagueSystem.Get() : nullptr; }

bool ArenaLeague::IsManualBattlesOnly() const {
  const LeagueSystem* system = System();
  return system && system->isManualBattlesOnly;
}

int32_t ArenaLeague::MaxCaptures() const {
  const LeagueSystem* system = System();
  // A limit of 0 or less counts as not set and gives the default.
  return system && system->allowedCaptures >= 1 ? system->allowedCaptures
                                                : GameConsts::ArenaValues::ARENA_DEFAULT_MAX_CAPTURES;
}

int32_t ArenaLeague::CurrentPlayerTier() const { return static_cast<int32_t>(data->groupInfo.tier); }

const LeagueRanks* ArenaLeague::GetLeagueRanks() const {
  const LeagueSystem* system = System();
  // Ranks without amounts count as no ranks, which is what lets `RankingTypeForRank` call
  // `amount.back()`.
  return system && !system->ranks.amount.empty() ? &system->ranks : nullptr;
}

bool ArenaLeague::IsRankingEnabled() const { return IsDataValid() && GetLeagueRanks(); }

ArenaLeaderboardRankingTypes ArenaLeague::RankingTypeForRank(const ArenaScoreData& score) const {
  using enum ArenaLeaderboardRankingTypes;
  if (!IsRankingEnabled()) {
    VortisanLogger::LogError(Format("Ranking disabled for league {0}", LeagueName()));
    return None;
  }
  // The check above has shown that the cycle, the system and the ranks exist, so they are used
  // here without further tests.
  const LeagueRanks& ranks = *GetLeagueRanks();
  const auto [down, up] = ranks.ranking;
  const int32_t tier = CurrentPlayerTier();
  const int32_t step = data->groupInfo.rank;

  // Only the last step of the last tier can't rise. With amounts {3, 3, 5}, tier 2 at step 4 is
  // the top, while tier 2 at step 3 can still go up.
  const bool canRise = tier < Count(ranks.amount) - 1 || step < ranks.amount.back() - 1;
  if (up >= 1 && score.rank <= up && score.score > 0 && canRise) return Up;
  const bool canFall = step > 0 || tier > 0;
  // With a group size of 50 and `down` at 10, ranks from 41 on fall, as does any row with a score
  // of 0. The rise is tested first, so in a small group where the zones overlap, a scoring row
  // goes up.
  if (down >= 1 && (score.rank > data->cycle->groupSize - down || score.score == 0) && canFall) return Down;
  return None;
}

Task<Ref<ILeaderboardRanker>> ArenaLeague::GetRanker(std::string id) { co_return arena->GetPlayer(id); }

int64_t ArenaLeague::LocalPlayerScore() const {
  // A lookup that adds no row, unlike the board's `LocalPlayerRecord`.
  const Ref<LeaderboardRecord> record = FindRecord(gameFlow->UserId());
  return record ? record->ScoreData().score : 0;
}

}  // namespace velmora
