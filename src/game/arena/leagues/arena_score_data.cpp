#include "game/arena/leagues/arena_score_data.h"

#include <fmt/core.h>

#include "core/json/archive.h"

namespace velmora {

std::string ArenaScoreData::ToString() const {
  return fmt::format("Rank: {0} , Score: {1}, userID: {2}", rank, score, userId);
}

void ArenaScoreData::Fields(Archive& a) {
  a("userId", userId);
  a("score", score);
  a("rank", rank);
}

}  // namespace velmora
