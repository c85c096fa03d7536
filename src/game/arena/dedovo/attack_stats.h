#pragma once

#include <cstdint>

namespace velmora {

// How the local player's score changes with the outcome of an attack.
struct AttackStats {
  int32_t winScoreDelta = 0;
  int32_t loseScoreDelta = 0;

  bool operator==(const AttackStats&) const = default;
};

}  // namespace velmora
