#pragma once

#include <cstdint>
#include <optional>

#include "core/random/random.h"

namespace velmora::server {

// Where the seeds come from of the dice that the server gives each battle it opens, so that the game cannot choose
// the rolls it fights with.
class BattleDice {
 public:
  // Seeds that nobody can foresee, for a server that players meet on.
  BattleDice() = default;
  // The seeds of this source, for the server inside a game that plays repeatably.
  explicit BattleDice(Random source) : source(source) {}

  int64_t NextSeed();

 private:
  std::optional<Random> source;
};

}  // namespace velmora::server
