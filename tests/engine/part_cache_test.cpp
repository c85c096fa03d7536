#include "engine/render/part_cache.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <vector>

namespace velmora::engine {
namespace {

int64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  int64_t size = 0;
  int64_t pages = 0;
  statm >> size >> pages;
  return pages * sysconf(_SC_PAGESIZE);
}

// Parts of a screen kept among the game's objects, as a screen's frames keep them while its objects are made: once
// another screen opens over it, the parts go and the pages that they took go back to the system, where the allocator
// would have kept them in the middle of its heap.
TEST(PartCacheTest, ThePartsOfAScreenLetGoHandTheirMemoryBack) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address checker's allocator holds what is freed in its own quarantine";
#endif
#endif
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> screen(
      SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
  ASSERT_TRUE(screen);
  const SDL_Rect whole{0, 0, 100, 100};
  constexpr int PARTS = 300;
  static_assert(int64_t{PARTS} * 100 * 100 * 4 > PartCache::RETURNED_BYTES);
  PartCache parts;
  std::vector<std::unique_ptr<char[]>> objects;
  objects.reserve(PARTS);
  for (int part = 0; part < PARTS; ++part) {
    parts.Keep(static_cast<uint64_t>(part) + 1, *screen, whole);
    objects.push_back(std::make_unique<char[]>(512));
  }
  ASSERT_EQ(parts.HeldBytes(), int64_t{PARTS} * 100 * 100 * 4);

  const int64_t held = ResidentBytes();
  parts.LetGo();
  EXPECT_EQ(parts.HeldBytes(), 0);
  EXPECT_LT(ResidentBytes(), held - PartCache::RETURNED_BYTES);
}

}  // namespace
}  // namespace velmora::engine
