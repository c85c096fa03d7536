/*
 * Serves the game's draws from two generators held as runtime state. The float, integer and
 * percent helpers all end in a `Next` of the main one, so each call moves its sequence on.
 */
#include "core/random/game_random.h"

#include "core/math/mathf.h"
#include "core/runtime/runtime.h"

namespace velmora {
namespace {

struct RandomState {
  Ref<Random> main = MakeRef<Random>();
  Random secondary;
};

}  // namespace

namespace GameRandom {

Random& GetRandom() { return *Runtime::State<RandomState>().main; }

void Seed(int64_t seed) {
  SetRandom(MakeRef<Random>(seed));
  // The complement gives the second source a seed of its own: 5 becomes -6.
  Secondary() = Random(~seed);
}

void SetRandom(Ref<Random> random) { Runtime::State<RandomState>().main = std::move(random); }

Random& Secondary() { return Runtime::State<RandomState>().secondary; }

float NextFloat(float min, float max) {
  constexpr float STEPS = 10'000;
  // For 0.5 to 1 this draws from 5,000 to 10,000; 7,500 gives 0.75.
  return static_cast<float>(NextIntInRange(RoundToInt(min * STEPS), RoundToInt(max * STEPS))) / STEPS;
}

float NextFloat(std::pair<float, float> range) { return NextFloat(range.first, range.second); }

// Widened first, because adding one to INT32_MAX would overflow.
int32_t NextIntInRange(int32_t min, int32_t max) { return GetRandom().Next(min, SaturateToInt(int64_t{max} + 1)); }

bool RandomBool(int32_t percent) { return GetRandom().Next(100) < percent; }

int32_t Next() { return GetRandom().Next(); }

}  // namespace GameRandom

int32_t Vector3IntExtensionMethods::GridCellSeed(int32_t x, int32_t y) {
  const int64_t spread = int64_t{x} * 32'769;
  const int64_t mixed = (((spread + 2'882'343'476) >> 11) ^ y) ^ (spread + 3'042'247'135);
  // Keeps the low 32 bits as unsigned, where the wrap-around below is well defined.
  const auto low = static_cast<uint32_t>(mixed * 129 + 1'185'682'173);
  return static_cast<int32_t>((low + 3'197'579'439u) ^ (low << 11));
}

}  // namespace velmora
