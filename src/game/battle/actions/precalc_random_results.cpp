/*
 * Produces the rolls of an action, either drawn from a random source or fixed to force one
 * outcome, and lists them for the archive.
 */
#include "game/battle/actions/precalc_random_results.h"

#include "core/json/archive.h"
#include "core/random/game_random.h"

namespace velmora {

// A roll of 0 wins and NEVER loses. Forcing a miss sets missValue to 0 and the other four rolls to
// 101; Standard leaves all five at 101.
PrecalcRandomResults::PrecalcRandomResults(HeroActionResultType result)
    : didCalculate(true),
      missValue(result == HeroActionResultType::Miss ? 0 : NEVER),
      criticalValue(result == HeroActionResultType::Critical ? 0 : NEVER),
      effectSuccess(NEVER),
      quickValue(NEVER),
      blockValue(result == HeroActionResultType::Blocked ? 0 : NEVER) {}

PrecalcRandomResults PrecalcRandomResults::Calc() { return Calc(GameRandom::GetRandom()); }

PrecalcRandomResults PrecalcRandomResults::Calc(Random& dice) {
  PrecalcRandomResults rolls;
  rolls.didCalculate = true;
  // The order of this list is the order of the draws. Changing it would give different rolls for
  // the same seed.
  for (int32_t* roll :
       {&rolls.missValue, &rolls.criticalValue, &rolls.effectSuccess, &rolls.quickValue, &rolls.blockValue}) {
    *roll = dice.Next(0, NEVER);
  }
  return rolls;
}

void PrecalcRandomResults::Fields(Archive& a) {
  a("didCalculate", didCalculate);
  a("missValue", missValue);
  a("criticalValue", criticalValue);
  a("effectSuccess", effectSuccess);
  a("quickValue", quickValue);
  a("blockValue", blockValue);
}

}  // namespace velmora
