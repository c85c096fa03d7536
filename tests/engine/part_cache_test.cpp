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
// another screen opens over it, or its parts age out while another shows in front, they go and the pages that they
// took go back to the system, where the allocator would have kept them in the middle of its heap.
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
  const struct {
    const char* way;
    void (*letGo)(PartCache&);
  } ways[] = {{"another screen opens over it", [](PartCache& parts) { parts.LetGo(); }},
              {"they age out", [](PartCache& parts) {
                 for (int frame = 0; frame < PartCache::UNUSED_FRAMES + 60; ++frame) parts.BeginFrame();
               }}};
  for (const auto& [way, letGo] : ways) {
    PartCache parts;
    std::vector<std::unique_ptr<char[]>> objects;
    objects.reserve(PARTS);
    for (int part = 0; part < PARTS; ++part) {
      // Each put back once, as a still screen's lights are at their next round.
      parts.Keep(static_cast<uint64_t>(part) + 1, *screen, whole);
      parts.Restore(static_cast<uint64_t>(part) + 1, *screen, whole);
      objects.push_back(std::make_unique<char[]>(512));
    }
    ASSERT_EQ(parts.HeldBytes(), int64_t{PARTS} * 100 * 100 * 4) << way;

    const int64_t held = ResidentBytes();
    letGo(parts);
    EXPECT_EQ(parts.HeldBytes(), 0) << way;
    EXPECT_LT(ResidentBytes(), held - PartCache::RETURNED_BYTES) << way;
  }
}

// A screen whose loops come back to their lights, as the still kingdom's pulses do, has all of its parts kept within
// the budget, though more than those not yet put back may take: each round puts back some and makes room for more. One
// that moves on at each frame, as a summon's turning rays do, holds no more than those not yet put back may take.
TEST(PartCacheTest, PartsThatNeverComeBackTakeOnlyTheirOwnShareOfTheBudget) {
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> screen(
      SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
  ASSERT_TRUE(screen);
  const SDL_Rect whole{0, 0, 400, 400};
  constexpr int64_t PART_BYTES = int64_t{400} * 400 * 4;
  constexpr int LIGHTS = 21;
  static_assert(LIGHTS * PART_BYTES > PartCache::UNPROVEN_BYTES && LIGHTS * PART_BYTES < PartCache::BUDGET_BYTES);

  PartCache pulse;
  int putBack = 0;
  for (int round = 0; round < 6; ++round) {
    putBack = 0;
    for (uint64_t light = 1; light <= LIGHTS; ++light) {
      pulse.BeginFrame();
      if (pulse.Restore(light, *screen, whole)) {
        ++putBack;
      } else {
        pulse.Keep(light, *screen, whole);
      }
      EXPECT_LE(pulse.UnprovenBytes(), PartCache::UNPROVEN_BYTES);
    }
  }
  EXPECT_EQ(putBack, LIGHTS);
  EXPECT_EQ(pulse.HeldBytes(), LIGHTS * PART_BYTES);
  EXPECT_EQ(pulse.UnprovenBytes(), 0);

  PartCache turning;
  for (uint64_t moment = 1; moment <= 400; ++moment) {
    turning.BeginFrame();
    EXPECT_FALSE(turning.Restore(moment, *screen, whole));
    turning.Keep(moment, *screen, whole);
    ASSERT_LE(turning.HeldBytes(), PartCache::UNPROVEN_BYTES) << moment;
  }
  EXPECT_GT(turning.HeldBytes(), PartCache::UNPROVEN_BYTES / 2);
}

}  // namespace
}  // namespace velmora::engine
