#pragma once

#include <cstdint>
#include <string>

#include "game/battle/actions/hero_action_result.h"

namespace velmora {

class Archive;
class Random;

// The five rolls of one action, each from 0 to 100. They are all the chance there is in a battle.
struct PrecalcRandomResults {
  // A roll that wins no test of chance.
  static constexpr int32_t NEVER = 101;

  bool didCalculate = false;
  int32_t missValue = 0;
  int32_t criticalValue = 0;
  int32_t effectSuccess = 0;
  int32_t quickValue = 0;
  int32_t blockValue = 0;

  PrecalcRandomResults() = default;
  // The rolls that force this outcome, wherever it has any chance at all.
  explicit PrecalcRandomResults(HeroActionResultType result);

  // Draws from the game's random source.
  static PrecalcRandomResults Calc();
  // Draws from these dice, as a battle that the server opened does from the seed it gave.
  static PrecalcRandomResults Calc(Random& dice);

  bool operator==(const PrecalcRandomResults&) const = default;
  void Fields(Archive& a);
};

}  // namespace velmora
