#pragma once

#include <algorithm>
#include <vector>

#include "core/random/game_random.h"

namespace velmora {

// Answers the game's draws from a list, each as an offset from the draw's lower bound, and with 0 after the list ends.
class ScriptedRandom : public Random {
 public:
  static Ref<ScriptedRandom> Install(std::vector<uint32_t> draws) {
    const auto random = MakeRef<ScriptedRandom>();
    random->draws = std::move(draws);
    GameRandom::SetRandom(random);
    return random;
  }

  // The size of the range of each draw so far.
  std::vector<uint32_t> bounds;

 protected:
  uint32_t Below(uint32_t bound) override {
    const uint32_t draw = bounds.size() < draws.size() ? draws[bounds.size()] : 0;
    bounds.push_back(bound);
    return bound == 0 ? 0 : std::min(draw, bound - 1);
  }

 private:
  std::vector<uint32_t> draws;
};

}  // namespace velmora
