/*
 * Advances a 64-bit state by a fixed step per draw and scrambles a copy of it, which `Next` then
 * shifts into the range asked for.
 */
#include "core/random/random.h"

#include <sodium.h>

#include <stdexcept>

namespace velmora {

Random::Random() { randombytes_buf(&state, sizeof(state)); }

int32_t Random::Next(int32_t low, int32_t high) {
  if (low > high) throw std::out_of_range("The upper bound of a random draw is below its lower bound");
  return low + static_cast<int32_t>(Below(static_cast<uint32_t>(high - low)));
}

uint32_t Random::Below(uint32_t bound) {
  uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  bits ^= bits >> 31;
  // The state has already moved on, so a bound of 0 still uses up a draw.
  return bound == 0 ? 0 : static_cast<uint32_t>(bits % bound);
}

}  // namespace velmora
