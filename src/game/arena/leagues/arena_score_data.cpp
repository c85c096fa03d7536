/*
 * Serializes one leaderboard row, with score and rank under shared keys.
 */
#include "game/arena/leagues/arena_score_data.h"

#include "core/json/archive.h"

namespace velmora {

void ArenaScoreData::Fields(Archive& a) {
  a("userId", userId);
  a(Keys::SCORE, score);
  a(Keys::RANK, rank);
}

}  // namespace velmora
