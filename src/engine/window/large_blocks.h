#pragma once

#include <cstddef>

namespace velmora::engine {

// Pictures take most of the game's memory, in blocks that come and go with the screens. The allocator keeps what is
// freed for the game to take again, and from the middle of its heap it hands nothing back, so that the game grows as
// screens come and go: a picture of a few hundred kilobytes freed between the game's own objects leaves a hole that
// only a smaller thing fills. Once installed, the library's large blocks are mapped from the system each on its own
// instead, and handed back the moment they are freed; smaller ones are the allocator's as before. What the library had
// taken before the installation is freed as it was taken.
class LargeBlocks {
 public:
  // An icon's picture is smaller; a card's, a panel's or a painting's larger.
  static constexpr size_t LARGE = size_t{128} << 10;

  // Before the window's library starts its video.
  static void Install();

  static void* Allocate(size_t size);
  static void* AllocateZeroed(size_t count, size_t size);
  static void* Reallocate(void* block, size_t size);
  static void Free(void* block);
  // How many are mapped now.
  static size_t MappedCount();
};

}  // namespace velmora::engine
