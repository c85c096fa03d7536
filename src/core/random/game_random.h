#pragma once

#include <cstdint>
#include <utility>

#include "core/ownership/ref.h"
#include "core/random/random.h"

namespace velmora {

// The one source of every unseeded draw that the rules make.
namespace GameRandom {

Random& GetRandom();
// Makes the game repeatable. Without it the seed is unpredictable.
void Seed(int64_t seed);
void SetRandom(Ref<Random> random);
// A second source, seeded along with the first, whose draws do not disturb it.
Random& Secondary();

// Both ends included, in steps of 1/10,000.
float NextFloat(float min, float max);
float NextFloat(std::pair<float, float> range);
// Both ends included.
int32_t NextIntInRange(int32_t min, int32_t max);
bool RandomBool(int32_t percent);
int32_t Next();

}  // namespace GameRandom

inline namespace Vector3IntExtensionMethods {

int32_t GridCellSeed(int32_t x, int32_t y);
// The same cell always gives the same sequence.
inline Random GetRandomGenerator(int32_t x, int32_t y) { return Random(GridCellSeed(x, y)); }

}  // namespace Vector3IntExtensionMethods
}  // namespace velmora
