#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/arena/dedovo/session_init_model.h"

namespace velmora {

// The tier lookup that the whole arena uses.
class TierProgressViewModel {
 public:
  struct PlayerTiers {
    TierModel current;
    // The same tier as `current` when there is nothing above it (or when the score is below every tier).
    TierModel next;

    bool HasNext() const { return current.id != next.id; }
  };

  // The last tier whose `minScore` the score reaches, and the first above the score, of tiers in ascending order.
  // Without tiers (a cycle that ended while the player fought) there is no current tier at all.
  static std::optional<PlayerTiers> GetPlayerTiers(const std::vector<TierModel>& tiers, int64_t playerScore);
};

}  // namespace velmora
