#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/render/raster_cache.h"

namespace velmora::engine {
namespace {

constexpr int SIDE = 512;
constexpr int64_t MEGABYTE = 1 << 20;
constexpr int PICTURES_A_FRAME = 10;

SDL_Surface* Square(Raster&) { return SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_ARGB8888); }

// The cache of a software renderer, as the game's window has it, shown screen after screen of squares.
class RasterCacheBudget : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(renderer) << SDL_GetError(); }

  // A frame that shows `count` pictures, from `first` on.
  void ShowFrame(int first, int count) {
    cache.BeginFrame(true);
    for (int picture = 0; picture < count; ++picture) cache.Get(first + picture, SIDE, Square);
  }

  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> target{
      SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface};
  const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(target.get()),
                                                                        &SDL_DestroyRenderer};
  RasterCache cache{renderer.get()};
};

// Screen after screen of new pictures, a megabyte each: what is no longer shown gives way once the budget is reached,
// and the last frame's pictures stay.
TEST_F(RasterCacheBudget, LetsGoOfPicturesNoLongerShownOnceOverItsBudget) {
  const int frames = 3 * RasterCache::BUDGET_BYTES / (PICTURES_A_FRAME * MEGABYTE);
  for (int frame = 0; frame < frames; ++frame) {
    ShowFrame(frame * PICTURES_A_FRAME, PICTURES_A_FRAME);
    ASSERT_LE(cache.HeldBytes(), RasterCache::BUDGET_BYTES + 2 * PICTURES_A_FRAME * (MEGABYTE + 256))
        << "frame " << frame;
  }
  EXPECT_EQ(cache.RasterisedCount(), frames * PICTURES_A_FRAME);

  ShowFrame((frames - 1) * PICTURES_A_FRAME, PICTURES_A_FRAME);
  EXPECT_EQ(cache.RasterisedCount(), frames * PICTURES_A_FRAME) << "the last frame's pictures were made again";
  cache.Get(0, SIDE, Square);
  EXPECT_EQ(cache.RasterisedCount(), frames * PICTURES_A_FRAME + 1) << "the first frame's picture was kept";
}

// The budget holds all that is kept, also what the screen shows: a screen that needs more than all of it keeps its own
// pictures, frame after frame, and nothing else.
TEST_F(RasterCacheBudget, AScreenLargerThanTheBudgetKeepsItsOwnPicturesAndNoOthers) {
  const int large = static_cast<int>(RasterCache::BUDGET_BYTES / MEGABYTE) + 8;
  const int64_t itsOwn = large * (MEGABYTE + 256);
  for (int frame = 0; frame < 2; ++frame) ShowFrame(1000, PICTURES_A_FRAME);
  for (int frame = 0; frame < 4; ++frame) ShowFrame(0, large);
  EXPECT_EQ(cache.RasterisedCount(), PICTURES_A_FRAME + large) << "the large screen's pictures were made again";
  EXPECT_EQ(cache.HeldBytes(), itsOwn) << "the small screen's pictures were kept";

  // Back to a screen within the budget: the large one's give way, the longest unused first, down to the budget.
  for (int frame = 0; frame < 3; ++frame) ShowFrame(2000, PICTURES_A_FRAME);
  EXPECT_LE(cache.HeldBytes(), RasterCache::BUDGET_BYTES + PICTURES_A_FRAME * (MEGABYTE + 256));
  EXPECT_GT(cache.HeldBytes(), RasterCache::BUDGET_BYTES - RasterCache::HEADROOM_BYTES - 2 * (MEGABYTE + 256))
      << "more was let go than needed";
}

// A new screen's pictures are all made in its first frame. Older ones give way as each is made, so that the frame
// never holds the new screen beside a whole budget of the old; the last frame's pictures stay even so, as they may be
// drawn later in the frame.
TEST(RasterCache, MakesANewScreensPicturesWithinTheBudget) {
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> target(
      SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
  const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(target.get()),
                                                                        &SDL_DestroyRenderer);
  ASSERT_TRUE(renderer) << SDL_GetError();
  RasterCache cache(renderer.get());
  const int old = static_cast<int>(RasterCache::BUDGET_BYTES / (MEGABYTE + 256));
  for (int frame = 0; frame * PICTURES_A_FRAME < old; ++frame) {
    cache.BeginFrame(true);
    for (int picture = frame * PICTURES_A_FRAME; picture < std::min(old, (frame + 1) * PICTURES_A_FRAME); ++picture)
      cache.Get(picture, SIDE, Square);
  }
  ASSERT_GT(cache.HeldBytes(), RasterCache::BUDGET_BYTES - 2 * MEGABYTE);
  const int64_t made = cache.RasterisedCount();

  // Half a budget of new ones, beside the last frame's.
  const int fresh = old / 2;
  cache.BeginFrame(true);
  for (int picture = 0; picture < fresh; ++picture) {
    cache.Get(1000 + picture, SIDE, Square);
    ASSERT_LE(cache.HeldBytes(), RasterCache::BUDGET_BYTES + MEGABYTE + 256) << "picture " << picture;
  }
  // The last frame's, drawn again after the new ones.
  for (int picture = old / PICTURES_A_FRAME * PICTURES_A_FRAME; picture < old; ++picture)
    cache.Get(picture, SIDE, Square);
  EXPECT_EQ(cache.RasterisedCount(), made + fresh) << "the last frame's pictures were let go";
}

// A screen that replaces another shows none of its pictures again: a large one's give way to the next screen's as they
// are made, where they would otherwise stay as the last frame's, beside them.
TEST_F(RasterCacheBudget, AReplacedScreensPicturesGiveWayToTheNextScreensWithinTheBudget) {
  const int large = static_cast<int>(RasterCache::BUDGET_BYTES / MEGABYTE) - 4;
  for (int frame = 0; frame < 2; ++frame) ShowFrame(0, large);
  cache.LetGoOfShown();
  cache.BeginFrame(true);
  for (int picture = 0; picture < large; ++picture) {
    cache.Get(1000 + picture, SIDE, Square);
    ASSERT_LE(cache.HeldBytes(), RasterCache::BUDGET_BYTES + MEGABYTE + 256) << "picture " << picture;
  }
  ShowFrame(1000, large);
  EXPECT_EQ(cache.RasterisedCount(), 2 * large) << "the next screen's own pictures were made again";
}

// The large pictures of the scenes replaced, which take long to make, are kept for a scene that comes back, within a
// bound of their own and the last drawn first, and taken back only where they would have been made again at that very
// size; a small one is made again.
TEST_F(RasterCacheBudget, KeepsTheLargePicturesOfReplacedScenesForTheirReturn) {
  const int fitting = static_cast<int>(RasterCache::RETURNING_BYTES / (MEGABYTE + 256));
  ASSERT_GE(int64_t{SIDE} * SIDE, RasterCache::RETURNING_PIXELS);
  const auto small = [](Raster&) { return SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888); };
  ShowFrame(0, fitting);
  ShowFrame(1000, fitting);
  cache.Get(5000, 64, small);
  const Raster shown = cache.Get(1000, SIDE, Square);
  cache.LetGoOfAll();
  EXPECT_EQ(cache.HeldBytes(), 0);
  EXPECT_LE(cache.ReturningBytes(), RasterCache::RETURNING_BYTES);
  EXPECT_GT(cache.ReturningBytes(), RasterCache::RETURNING_BYTES - 2 * MEGABYTE);

  int64_t made = cache.RasterisedCount();
  cache.BeginFrame(true);
  const Raster back = cache.Get(1000, SIDE, Square);
  EXPECT_EQ(cache.RasterisedCount(), made) << "the last drawn was made again";
  EXPECT_EQ(back.texture, shown.texture);
  EXPECT_NE(back.serial, shown.serial) << "taken back as if made now";
  EXPECT_EQ(cache.HeldBytes(), MEGABYTE + 256);
  cache.Get(1001, SIDE / 2, Square);
  EXPECT_EQ(cache.RasterisedCount(), ++made) << "taken back at another size";
  for (const int picture : {0, 5000}) {
    cache.Get(picture, picture == 0 ? SIDE : 64, picture == 0 ? RasterCache::Rasteriser(Square) : small);
    EXPECT_EQ(cache.RasterisedCount(), ++made) << "picture " << picture << " was kept";
  }

  // What was kept and not taken back is kept again, beside the next scene's, within the bound.
  ShowFrame(2000, fitting / 2);
  cache.LetGoOfAll();
  EXPECT_LE(cache.ReturningBytes(), RasterCache::RETURNING_BYTES);
  cache.BeginFrame(true);
  cache.Get(2000, SIDE, Square);
  cache.Get(1000 + fitting - 1, SIDE, Square);
  EXPECT_EQ(cache.RasterisedCount(), made + fitting / 2) << "what was kept was made again";
}

// A late game's screens: the pictures kept for a scene that comes back count within the budget, and give way to the
// next scene's as they are made, the first drawn of them first.
TEST_F(RasterCacheBudget, PicturesKeptForAReturnCountWithinTheBudget) {
  const int fitting = static_cast<int>(RasterCache::RETURNING_BYTES / MEGABYTE);
  const int64_t picture = MEGABYTE + 256;
  const auto total = [&] { return cache.HeldBytes() + cache.ReturningBytes(); };
  ShowFrame(0, fitting);
  cache.LetGoOfAll();
  ASSERT_GT(cache.ReturningBytes(), RasterCache::RETURNING_BYTES - 2 * picture);

  const int next = static_cast<int>(RasterCache::BUDGET_BYTES / MEGABYTE) - 12;
  for (int frame = 0; frame < 2; ++frame) {
    cache.BeginFrame(true);
    for (int at = 0; at < next; ++at) {
      cache.Get(1000 + at, SIDE, Square);
      ASSERT_LE(total(), RasterCache::BUDGET_BYTES) << "frame " << frame << ", picture " << at;
    }
  }
  EXPECT_GT(cache.ReturningBytes(), 0) << "more was let go than needed";
  int64_t made = cache.RasterisedCount();
  cache.Get(fitting - 1, SIDE, Square);
  EXPECT_EQ(cache.RasterisedCount(), made) << "the last drawn was let go";
  cache.Get(1, SIDE, Square);
  EXPECT_EQ(cache.RasterisedCount(), ++made) << "the first drawn was kept beside the budget";
}

// A picture put together from the parts of another only spares drawing them: it is made where it fits beside what the
// screen shows, and not where the screen's own pictures leave no room for it in the budget.
// A picture kept for good stays through screens that fill the budget over and over and through all scenes being
// replaced; past what may be kept so, the one drawn longest ago is kept no longer.
TEST_F(RasterCacheBudget, KeepsAPictureKeptForGoodThroughTheBudgetAndReplacedScenes) {
  ShowFrame(5000, 1);
  cache.Keep(5000, SIDE);
  cache.Keep(5000, SIDE);
  EXPECT_EQ(cache.KeptBytes(), MEGABYTE + 256);
  const int frames = 3 * RasterCache::BUDGET_BYTES / (PICTURES_A_FRAME * MEGABYTE);
  for (int frame = 0; frame < frames; ++frame) ShowFrame(frame * PICTURES_A_FRAME, PICTURES_A_FRAME);
  cache.LetGoOfAll();
  EXPECT_EQ(cache.HeldBytes(), MEGABYTE + 256);
  int64_t made = cache.RasterisedCount();
  ShowFrame(5000, 1);
  EXPECT_EQ(cache.RasterisedCount(), made) << "the kept picture was made again";

  const int many = static_cast<int>(RasterCache::KEPT_BYTES / MEGABYTE) + 4;
  for (int picture = 0; picture < many; ++picture) {
    ShowFrame(6000 + picture, 1);
    cache.Keep(6000 + picture, SIDE);
    ASSERT_LE(cache.KeptBytes(), RasterCache::KEPT_BYTES) << picture;
  }
  cache.LetGoOfAll();
  EXPECT_EQ(cache.HeldBytes(), cache.KeptBytes());
  made = cache.RasterisedCount();
  ShowFrame(6000 + many - 1, 1);
  EXPECT_EQ(cache.RasterisedCount(), made) << "the last one kept was made again";
}

TEST_F(RasterCacheBudget, PutsAPictureTogetherOnlyWithinTheBudget) {
  struct Case {
    int shown;
    bool isMade;
  };
  const int full = static_cast<int>(RasterCache::BUDGET_BYTES / MEGABYTE);
  for (const auto& [shown, isMade] : {Case{full - 2, true}, Case{full - 1, false}, Case{full + 4, false}}) {
    RasterCache fresh(renderer.get());
    int painted = 0;
    std::optional<Raster> made;
    for (int frame = 0; frame < 2; ++frame) {
      fresh.BeginFrame(true);
      for (int picture = 0; picture < shown; ++picture) fresh.Get(picture, SIDE, Square);
      made = fresh.Composed(99999, SIDE, SIDE, false, [&painted] { ++painted; });
    }
    EXPECT_EQ(made.has_value(), isMade) << shown << " shown";
    EXPECT_EQ(painted, isMade ? 1 : 0) << shown << " shown";
    if (shown <= full) EXPECT_LE(fresh.HeldBytes(), RasterCache::BUDGET_BYTES) << shown << " shown";
    EXPECT_EQ(fresh.RasterisedCount(), shown) << "the screen's own pictures gave way";
  }
}

// A picture that pulses through the same few sizes, one size a frame, comes back to each, and is put together at each
// once it does; one that grows through ever new sizes never is. Two copies of it in one frame are not two frames.
TEST(RasterCache, PutsTogetherTheSizesOfAPulseAsItComesBackToThemAndNoneOfAGrowth) {
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> target{
      SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface};
  const std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer{SDL_CreateSoftwareRenderer(target.get()),
                                                                        &SDL_DestroyRenderer};
  constexpr int SIZES = 20;
  struct Case {
    const char* what;
    int sizes;
    int made;
  };
  for (const auto& [what, sizes, made] : {Case{"a pulse", SIZES, SIZES}, Case{"a growth", 3 * SIZES, 0}}) {
    RasterCache cache(renderer.get());
    int painted = 0;
    for (int frame = 0; frame < 3 * SIZES; ++frame) {
      cache.BeginFrame(false);
      const int size = 100 + frame % sizes;
      for (int copy = 0; copy < 2; ++copy) {
        const bool isMade = cache.Composed(7, size, size, false, [&painted] { ++painted; }).has_value();
        EXPECT_EQ(isMade, made > 0 && frame >= SIZES) << what << ", frame " << frame << ", copy " << copy;
      }
    }
    EXPECT_EQ(painted, made) << what;
  }
}

// Near the budget, a pulse puts together the sizes that fit and draws the rest from their parts: it does not let go
// of one size to put together the next, which it would then do at every frame, over and over.
TEST_F(RasterCacheBudget, APulseNearTheBudgetKeepsTheSizesItPutTogether) {
  constexpr int SIZES = 10;
  const int shown = static_cast<int>(RasterCache::BUDGET_BYTES / MEGABYTE) - 5;
  int painted = 0;
  int paintedInLastCycles = 0;
  for (int frame = 0; frame < 6 * SIZES; ++frame) {
    ShowFrame(0, shown);
    const int size = SIDE + frame % SIZES;
    const int before = painted;
    cache.Composed(7, size, size, false, [&painted] { ++painted; });
    if (frame >= 4 * SIZES) paintedInLastCycles += painted - before;
    ASSERT_LE(cache.HeldBytes(), RasterCache::BUDGET_BYTES) << "frame " << frame;
  }
  EXPECT_GT(painted, 0);
  EXPECT_EQ(paintedInLastCycles, 0);
  EXPECT_EQ(cache.RasterisedCount(), shown) << "the screen's own pictures gave way";
}

// As the altars' rays grow from 560 to 2048 pixels over two seconds: a stand-in of half the size serves while the
// picture grows, and only once it holds its size is it made at that size.
// A screen that filled the budget closes over one whose picture pulses: its pictures give way to the pulse's sizes as
// soon as they come back, instead of keeping the pulse drawn from its parts for seconds.
TEST_F(RasterCacheBudget, APulseTakesThePlaceOfAClosedScreensPictures) {
  constexpr int SIZES = 10;
  const int closed = static_cast<int>(RasterCache::BUDGET_BYTES / MEGABYTE) - 3;
  for (int frame = 0; frame < 3; ++frame) ShowFrame(1000, closed);
  int painted = 0;
  for (int frame = 0; frame < 3 * SIZES; ++frame) {
    ShowFrame(0, 2);
    const int size = SIDE + frame % SIZES;
    cache.Composed(7, size, size, false, [&painted] { ++painted; });
    ASSERT_LE(cache.HeldBytes(), RasterCache::BUDGET_BYTES + 2 * (MEGABYTE + 256)) << "frame " << frame;
  }
  EXPECT_EQ(painted, SIZES) << "each size is put together once, when it first comes back";
}

TEST_F(RasterCacheBudget, APictureThatGrowsIsMadeAtEachDoublingAndAtItsOwnSizeOnceItHolds) {
  int64_t largestHeld = 0;
  std::vector<int> made;
  const RasterCache::Rasteriser square = [&made](Raster& raster) {
    made.push_back(raster.level);
    return SDL_CreateRGBSurfaceWithFormat(0, raster.level, raster.level, 32, SDL_PIXELFORMAT_ARGB8888);
  };
  int level = 560;
  for (int frame = 0; frame < 140; ++frame) {
    cache.BeginFrame(false);
    level = std::min(2048, level + 12);
    const Raster raster = cache.Get(1, level, square);
    EXPECT_GE(raster.level * 2, level) << "frame " << frame;
    largestHeld = std::max(largestHeld, cache.HeldBytes());
  }
  EXPECT_THAT(made, testing::ElementsAre(572, 1148, 2048));
  // The last is made only once 2048 has held for a few frames, when the two before it are no longer shown.
  EXPECT_LT(largestHeld, 2048 * 2048 * 4 + 1148 * 1148 * 4 + 2 * MEGABYTE);
}

}  // namespace
}  // namespace velmora::engine
