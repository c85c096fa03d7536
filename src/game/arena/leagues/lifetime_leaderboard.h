#pragma once

#include <string>
#include <vector>

#include "core/di/inject.h"
#include "game/arena/leagues/general_arena_leaderboard.h"

namespace velmora {

class ArenaManager;
class IFirebaseManager;

// A board that runs for ever, such as the army power of every player. It fetches its best hundred rows, and the
// local player's own entry, when it is made and each time it is refreshed.
class LifetimeLeaderboard : public GeneralArenaLeaderboard {
 public:
  static constexpr char LEADERBOARD_ID_POWER[] = "power";
  static constexpr int32_t ROWS_FETCHED = 100;

  explicit LifetimeLeaderboard(std::string name);

  // Takes the rows as they come; a personal entry without a user is no row.
  Task<> RefreshLeaderboard();
  void TakeRows(const std::vector<ArenaScoreData>& top, const ArenaScoreData& personal);

  std::string LeaderboardName() const override { return name; }
  // "Power", or the name of the arena whose board it is.
  std::string DisplayName() const override;
  std::string GroupId() const override { return ""; }
  std::string ScoreIcon() const override { return ""; }
  std::vector<RewardTier> RewardTiers() const override { return {}; }
  Task<Ref<ILeaderboardRanker>> GetRanker(std::string id) override;

 private:
  std::string name;
  Inject<IFirebaseManager> backend;
  Inject<ArenaManager> arena;
};

}  // namespace velmora
