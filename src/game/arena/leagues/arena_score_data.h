#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace velmora {

class Archive;

// A row of a leaderboard.
struct ArenaScoreData {
  static constexpr int32_t UNRANKED = std::numeric_limits<int32_t>::max();

  std::string userId;
  int64_t score = 0;
  int32_t rank = 0;

  bool operator==(const ArenaScoreData&) const = default;
  void Fields(Archive& a);
};

}  // namespace velmora
