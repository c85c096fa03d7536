/*
 * Lays random bytes from libsodium out as a version 4 UUID.
 */
#include "core/text/guid.h"
#include "core/text/format.h"

#include <sodium.h>

#include <array>
#include <cstdint>

namespace velmora {

std::string NewGuid() {
  std::array<uint16_t, 8> words{};
  randombytes_buf(words.data(), sizeof(words));
  // The literal 4 is the version; the fourth group starts with 8, 9, a or b.
  return Format("{0:x4}{1:x4}-{2:x4}-4{3:x3}-{4:x4}-{5:x4}{6:x4}{7:x4}", words[0], words[1], words[2],
                words[3] & 0x0FFF, (words[4] & 0x3FFF) | 0x8000, words[5], words[6], words[7]);
}

}  // namespace velmora
