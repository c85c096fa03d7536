#include "core/text/guid.h"

#include <fmt/core.h>
#include <sodium.h>

#include <array>
#include <cstdint>

namespace velmora {

std::string NewGuid() {
  std::array<uint16_t, 8> words{};
  randombytes_buf(words.data(), sizeof(words));
  return fmt::format("{:04x}{:04x}-{:04x}-4{:03x}-{:04x}-{:04x}{:04x}{:04x}", words[0], words[1], words[2],
                     words[3] & 0x0FFF, (words[4] & 0x3FFF) | 0x8000, words[5], words[6], words[7]);
}

}  // namespace velmora
