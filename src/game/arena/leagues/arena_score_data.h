#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace velmora {

class Archive;

// A row of a leaderboard.
struct ArenaScoreData {
  // The keys of a board's entry, which is stored under the ranker's id rather than holds it; the server writes and
  // the game orders and reads them on their own.
  struct Keys {
    static constexpr char SCORE[] = "score";
    static constexpr char RANK[] = "rank";
  };

  static constexpr int32_t UNRANKED = std::numeric_limits<int32_t>::max();

  std::string userId;
  int64_t score = 0;
  int32_t rank = 0;

  bool operator==(const ArenaScoreData&) const = default;
  void Fields(Archive& a);
};

}  // namespace velmora
