/*
 * Draws battle seeds from the given source, else from libsodium.
 */
#include "server/functions/battle_dice.h"

#include <sodium.h>

namespace velmora::server {

int64_t BattleDice::NextSeed() {
  if (source) return (int64_t{source->Next()} << 31) | source->Next();
  int64_t seed = 0;
  // Fills all 64 bits, so a seed can be negative.
  randombytes_buf(&seed, sizeof seed);
  return seed;
}

}  // namespace velmora::server
